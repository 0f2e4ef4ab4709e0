#pragma once

#include <map>
#include <string>
#include <vector>

// Settings the client leaves to whoever runs it: read from "client.conf" in the data folder
// ("key = value" lines, "#" comments, blank lines; the file is optional) and overridden by
// "--set key=value" command-line arguments. Loaded on first use.
class ClientConfig {
public:
    static constexpr const char* FILE_NAME = "client.conf";

    // Keys the client reads.
    static constexpr const char* SERVER_LIST_HOST = "server_list_host";  // "https://host"
    static constexpr const char* NOTICE_URL_VI_1 = "notice_url_vi_1";
    static constexpr const char* NOTICE_URL_VI_2 = "notice_url_vi_2";
    static constexpr const char* NOTICE_URL_EN = "notice_url_en";
    static constexpr const char* FALLBACK_HOST = "fallback_host";
    static constexpr const char* FALLBACK_PORT = "fallback_port";
    static constexpr const char* FORUM_ADDRESS = "forum_address";
    // A fixed seed for the game's random source (0 or unset: seeded by the platform), so
    // that a scripted run draws the same scenery every time.
    static constexpr const char* RANDOM_SEED = "random_seed";
    // The identification text that ends the login request, agreed with the server.
    static constexpr const char* CLIENT_IDENTIFICATION = "client_identification";
    // The label mixed into the key of the protected credential records: 19 ASCII characters
    // ending with "|". Records protected under another label cannot be read.
    static constexpr const char* CREDENTIAL_KEY_LABEL = "credential_key_label";
    // 1 (the default) paints the frame-rate box in the top left corner, 0 leaves it out.
    static constexpr const char* FRAME_RATE_BOX = "frame_rate_box";

    // Every key above, in this order.
    static const std::vector<std::string>& knownKeys();
    static bool isKnown(const std::string& key);
    // "key1, key2, ...": the known keys for a warning.
    static std::string knownKeyList();

    // The value of key, or fallback when it is not set.
    static std::string get(const std::string& key, const std::string& fallback = "");
    // The value read as a decimal integer in [min, max]; fallback (and a log line) otherwise.
    static int getInt(const std::string& key, int fallback, int min, int max);
    // Reads the file and the command line again.
    static void reload();

private:
    static std::map<std::string, std::string> load();
    static std::string stripComment(const std::string& line);
};
