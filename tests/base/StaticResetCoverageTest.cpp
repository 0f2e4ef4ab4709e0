#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Every class that declares a mutable static data member in a header under src/ must
// register a reset for it (CORVESSA_STATIC_RESET) in some source file, so that a new static
// nobody remembered cannot leak from one test into the next.

namespace {

namespace fs = std::filesystem;

// Headers whose statics are start-up wiring, not state: set once before the first case, as the
// client sets them before its first frame, and kept across cases.
const std::vector<std::string> kNotYetCovered = {
    "ui/FeatureHooks.h",  // the toolkit's hooks into the features
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// True when the text ends inside a number (a token that starts with a digit).
bool inNumber(const std::string& text) {
    size_t b = text.size();
    while (b > 0 && (std::isalnum(static_cast<unsigned char>(text[b - 1])) || text[b - 1] == '_')) --b;
    return b < text.size() && std::isdigit(static_cast<unsigned char>(text[b]));
}

// Comments, string and character literals and preprocessor lines become blanks, so that
// braces and keywords inside them are not seen.
std::string stripNoise(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    bool lineStart = true;
    while (i < in.size()) {
        const char c = in[i];
        if (lineStart && c == '#') {
            while (i < in.size() && in[i] != '\n') {
                // A continued directive goes on past its line break.
                if (in[i] == '\\' && i + 1 < in.size() && in[i + 1] == '\n') ++i;
                ++i;
            }
            continue;
        }
        if (c == '/' && i + 1 < in.size() && in[i + 1] == '/') {
            while (i < in.size() && in[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < in.size() && in[i + 1] == '*') {
            const size_t end = in.find("*/", i + 2);
            i = end == std::string::npos ? in.size() : end + 2;
            out += ' ';
            continue;
        }
        if (c == '\'' && inNumber(out)) {
            // A digit separator, as in 1'000.
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') {
            ++i;
            while (i < in.size() && in[i] != c) i += in[i] == '\\' ? 2 : 1;
            ++i;
            out += c == '"' ? "\"\"" : "' '";
            lineStart = false;
            continue;
        }
        out += c;
        if (c == '\n') lineStart = true;
        else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        ++i;
    }
    return out;
}

// Removes template argument lists, so that "std::function<void()>" shows no parenthesis.
std::string dropAngles(const std::string& s) {
    std::string out;
    int depth = 0;
    for (char c : s) {
        if (c == '<') ++depth;
        else if (c == '>' && depth > 0) --depth;
        else if (depth == 0) out += c;
    }
    return out;
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::string w;
    for (char c : s) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            w += c;
        } else {
            if (!w.empty()) out.push_back(w);
            w.clear();
            if (c == '*' || c == '&') out.emplace_back(1, c);
        }
    }
    if (!w.empty()) out.push_back(w);
    return out;
}

// True when the member statement (text up to '=', '{' or ';') declares changeable static data.
bool isMutableStaticData(std::string stmt) {
    // Access labels may stand before the declaration.
    static const std::regex label(R"(^\s*(public|private|protected)\s*:)");
    stmt = std::regex_replace(stmt, label, "");
    const auto w = words(stmt);
    if (w.empty() || std::find(w.begin(), w.end(), "static") == w.end()) return false;
    for (const char* skip : {"constexpr", "using", "typedef", "friend", "static_assert", "operator"}) {
        if (std::find(w.begin(), w.end(), skip) != w.end()) return false;
    }
    if (w.front() != "static" && w.front() != "inline" && w.front() != "thread_local") return false;
    const std::string flat = dropAngles(stmt);
    // A parenthesis that is not "(*" or "(&" opens a parameter list: a function.
    for (size_t p = flat.find('('); p != std::string::npos; p = flat.find('(', p + 1)) {
        size_t q = p + 1;
        while (q < flat.size() && std::isspace(static_cast<unsigned char>(flat[q]))) ++q;
        if (q >= flat.size() || (flat[q] != '*' && flat[q] != '&')) return false;
    }
    // "const T x" is fixed, "const T* x" is a pointer that can be moved, "T* const x" is fixed.
    int lastConst = -1, lastPointer = -1;
    const auto fw = words(flat);
    for (int i = 0; i < static_cast<int>(fw.size()); ++i) {
        if (fw[static_cast<size_t>(i)] == "const") lastConst = i;
        if (fw[static_cast<size_t>(i)] == "*") lastPointer = i;
    }
    return lastConst < 0 || lastPointer > lastConst;
}

struct Finding {
    std::string header;
    std::string cls;
    std::string member;
};

// The last identifier before any initialiser: the member's name (the first of a list is enough).
std::string memberName(const std::string& stmt) {
    const auto w = words(dropAngles(stmt.substr(0, stmt.find('['))));
    for (auto it = w.rbegin(); it != w.rend(); ++it) {
        if (*it != "*" && *it != "&" && !std::isdigit(static_cast<unsigned char>((*it)[0]))) return *it;
    }
    return "?";
}

// Walks the header's class bodies and reports the mutable static data members of each class.
std::vector<Finding> scanHeader(const std::string& rel, const std::string& text) {
    std::vector<Finding> found;
    const std::string src = stripNoise(text);
    struct Scope {
        std::string cls;  // empty for namespaces, function bodies and initialisers
        int depth;
    };
    std::vector<Scope> scopes;
    int depth = 0;
    std::string stmt;  // the text since the last ';', '{' or '}' at this depth
    static const std::regex classHead(R"((?:^|[\s;}])(class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)[^;()]*$)");
    auto currentClass = [&]() -> std::string {
        if (scopes.empty() || scopes.back().cls.empty() || scopes.back().depth != depth) return {};
        std::string name;
        for (const auto& s : scopes) {
            if (s.cls.empty()) continue;
            if (!name.empty()) name += "::";
            name += s.cls;
        }
        return name;
    };
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '{') {
            const std::string cls = currentClass();
            std::smatch m;
            std::string name;
            if (std::regex_search(stmt, m, classHead) && stmt.find('=') == std::string::npos) name = m[2];
            if (!cls.empty() && name.empty() && isMutableStaticData(stmt)) {
                found.push_back({rel, cls, memberName(stmt)});
            }
            ++depth;
            scopes.push_back({name, depth});
            stmt.clear();
        } else if (c == '}') {
            if (!scopes.empty() && scopes.back().depth == depth) scopes.pop_back();
            --depth;
            stmt.clear();
        } else if (c == ';') {
            const std::string cls = currentClass();
            if (!cls.empty() && isMutableStaticData(stmt.substr(0, stmt.find('=')))) {
                found.push_back({rel, cls, memberName(stmt.substr(0, stmt.find('=')))});
            }
            stmt.clear();
        } else {
            stmt += c;
        }
    }
    return found;
}

// Owners of CORVESSA_STATIC_RESET(...) anywhere in the sources, without namespaces.
std::set<std::string> registeredOwners(const fs::path& root) {
    std::set<std::string> owners;
    static const std::regex reg(R"(CORVESSA_STATIC_RESET\(\s*((?:\w+::)*\w+)\s*\))");
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        const std::string text = stripNoise(readFile(e.path()));
        for (std::sregex_iterator it(text.begin(), text.end(), reg), end; it != end; ++it) {
            std::string owner = (*it)[1];
            owners.insert(owner);
            // A namespaced class is found by its own name too.
            const size_t p = owner.rfind("::");
            if (p != std::string::npos) owners.insert(owner.substr(p + 2));
        }
    }
    return owners;
}

bool excepted(const std::string& rel) {
    for (const auto& prefix : kNotYetCovered) {
        if (rel.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

TEST(StaticResetCoverage, ScannerSeesWhatADeclarationChanges) {
    const std::string header = R"(
        // static int commented;
        namespace ns {
        class Outer {
        public:
            static int count;
            static inline std::shared_ptr<Thing> a, b;
            static std::function<void(int)> hook;
            static const char* name;
            static const int fixed;
            static const char* const alsoFixed;
            static const long big = 1'000'000;
            static constexpr int kMax = 3;
            static void work(int x);
            static int helper() { static int local = 0; return local; }
            static inline int braced{4};
            const char* text = "static int notAMember;";
            struct Inner { static bool flag; };
            int plain;
        };
        }
        static int fileScope;
    )";
    std::vector<std::string> got;
    for (const auto& f : scanHeader("x.h", header)) got.push_back(f.cls + "::" + f.member);
    EXPECT_EQ(got, (std::vector<std::string>{"Outer::count", "Outer::b", "Outer::hook", "Outer::name",
                                             "Outer::braced", "Outer::Inner::flag"}));
}

TEST(StaticResetCoverage, EveryClassWithMutableStaticsRegistersAReset) {
    const fs::path root = CORVESSA_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(root)) << root;
    const auto owners = registeredOwners(root);
    std::vector<std::string> missing;
    int headers = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.path().extension() != ".h") continue;
        ++headers;
        const std::string rel = fs::relative(e.path(), root).generic_string();
        if (excepted(rel)) continue;
        for (const auto& f : scanHeader(rel, readFile(e.path()))) {
            const size_t p = f.cls.rfind("::");
            const std::string outer = f.cls.substr(0, f.cls.find("::"));
            const std::string inner = p == std::string::npos ? f.cls : f.cls.substr(p + 2);
            // A nested class's statics may be reset by its own reset or by its outer class's.
            if (owners.count(f.cls) || owners.count(inner) || owners.count(outer)) continue;
            missing.push_back(f.header + ": " + f.cls + "::" + f.member);
        }
    }
    EXPECT_GT(headers, 50);
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty())
        << "these classes declare mutable statics but register no CORVESSA_STATIC_RESET:" << list;
}

}  // namespace
