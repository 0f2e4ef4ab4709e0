#include "net/Net.h"

#include "platform/EngineLog.h"

std::unique_ptr<platform::HttpRequest> Net::www;
std::shared_ptr<IKAction> Net::h;

void Net::connectHTTP(const std::string& url, std::shared_ptr<IKAction> receiver) {
    platform::EngineLog::info("REQUEST " + url);
    h = std::move(receiver);
    www = std::make_unique<platform::HttpRequest>(url);
}

void Net::update() {
    if (!www || !www->poll()) return;
    std::string answer = www->succeeded() ? www->text() : "";
    // Forgotten before the receiver runs, so it may start the next request.
    www.reset();
    if (auto receiver = h) receiver->perform(answer);
}

void Net::cancel() {
    www.reset();
    h.reset();
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void Net::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    www = {};
    h = {};
}

CORVESSA_STATIC_RESET(Net);
