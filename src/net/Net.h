#pragma once

#include <memory>
#include <string>

#include "net/IKAction.h"
#include "platform/HttpRequest.h"

// The polled HTTP text request: one at a time, a newer one replaces the pending one.
class Net {
public:
    // Starts a GET of url; the pending request, if any, is dropped and its answer lost.
    static void connectHTTP(const std::string& url, std::shared_ptr<IKAction> receiver);
    // Polled from the tick: when the request has finished, forgets it and hands the
    // receiver the response text, or "" when the request failed.
    static void update();
    // Drops the pending request; its receiver is not called.
    static void cancel();

private:
    static std::unique_ptr<platform::HttpRequest> www;
    static std::shared_ptr<IKAction> h;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
