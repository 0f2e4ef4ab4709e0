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
// client sets them before its first frame, and kept across cases. None left: the hook slots
// (base/Hook.h) are recognised as wiring wherever they are declared.
const std::vector<std::string> kNotYetCovered = {};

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
        if (c == '\n')
            lineStart = true;
        else if (!std::isspace(static_cast<unsigned char>(c)))
            lineStart = false;
        ++i;
    }
    return out;
}

// Removes template argument lists, so that "std::function<void()>" shows no parenthesis.
std::string dropAngles(const std::string& s) {
    std::string out;
    int depth = 0;
    for (char c : s) {
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
        else if (depth == 0)
            out += c;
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
    // A hook slot (base/Hook.h) is start-up wiring, filled before the first frame, not state.
    if (w.size() > 1 && w[1] == "Hook") return false;
    const std::string flat = dropAngles(stmt);
    // A parenthesis that is not "(*" or "(&" opens a parameter list: a function.
    for (size_t p = flat.find('('); p != std::string::npos; p = flat.find('(', p + 1)) {
        size_t q = p + 1;
        while (q < flat.size() && std::isspace(static_cast<unsigned char>(flat[q]))) ++q;
        if (q >= flat.size() || (flat[q] != '*' && flat[q] != '&')) return false;
    }
    // "const T x" is fixed, "const T* x" is a pointer that can be moved, "T* const x" is fixed.
    // Array bounds ("[2 * N]") hold no pointers.
    static const std::regex bounds(R"(\[[^\]]*\])");
    int lastConst = -1, lastPointer = -1;
    const auto fw = words(std::regex_replace(flat, bounds, "[]"));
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

// The names a member statement declares (text up to any initialiser): the last identifier of
// each declarator, "a, b" giving both.
std::vector<std::string> memberNames(const std::string& stmt) {
    std::vector<std::string> names;
    const std::string flat = dropAngles(stmt);
    std::string part;
    int parens = 0;
    auto finish = [&] {
        const auto w = words(part.substr(0, part.find('[')));
        for (auto it = w.rbegin(); it != w.rend(); ++it) {
            if (*it != "*" && *it != "&" && !std::isdigit(static_cast<unsigned char>((*it)[0]))) {
                names.push_back(*it);
                break;
            }
        }
        part.clear();
    };
    for (char c : flat) {
        if (c == '(') ++parens;
        if (c == ')') --parens;
        if (c == ',' && parens == 0) {
            finish();
        } else {
            part += c;
        }
    }
    finish();
    return names;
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
    static const std::regex classHead(
        R"((?:^|[\s;}])(class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)[^;()]*$)");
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
                for (const auto& n : memberNames(stmt)) found.push_back({rel, cls, n});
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
            const std::string decl = stmt.substr(0, stmt.find('='));
            if (!cls.empty() && isMutableStaticData(decl)) {
                for (const auto& n : memberNames(decl)) found.push_back({rel, cls, n});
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

// The body, without its braces, of the first definition in text whose head starts with head
// (as "Scroll::resetStatics(") and runs to an opening brace; empty when there is none.
std::string bodyOf(const std::string& text, const std::string& head) {
    for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
        // Only a definition: the name stands at a word start and a brace follows its parameters.
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
        const size_t close = text.find(')', at);
        if (close == std::string::npos) return {};
        size_t i = close + 1;
        while (i < text.size() &&
               (std::isspace(static_cast<unsigned char>(text[i])) || text.compare(i, 5, "const") == 0)) {
            i += text.compare(i, 5, "const") == 0 ? 5 : 1;
        }
        if (i >= text.size() || text[i] != '{') continue;
        const size_t start = ++i;
        for (int depth = 1; i < text.size() && depth > 0; ++i) {
            if (text[i] == '{') ++depth;
            if (text[i] == '}') --depth;
        }
        return text.substr(start, i - start - 1);
    }
    return {};
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool namesWord(const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool startOk = at == 0 || !isWordChar(text[at - 1]);
        const size_t end = at + word.size();
        if (startOk && (end >= text.size() || !isWordChar(text[end]))) return true;
    }
    return false;
}

// What a class's reset covers: its resetStatics body in the sources, with the bodies of the
// class's own functions it calls, a few calls deep. Comments are kept: a field the reset
// leaves alone on purpose is named in the comment that says why.
std::string resetText(const std::vector<std::string>& sources, const std::string& cls) {
    for (const auto& text : sources) {
        std::string covered = bodyOf(text, cls + "::resetStatics(");
        if (covered.empty()) continue;
        std::set<std::string> seen;
        std::string frontier = covered;
        for (int level = 0; level < 3 && !frontier.empty(); ++level) {
            std::string next;
            // Every identifier followed by a parenthesis may be a call of the class's own.
            for (size_t i = 0; i < frontier.size(); ++i) {
                if (frontier[i] != '(') continue;
                size_t b = i;
                while (b > 0 && std::isspace(static_cast<unsigned char>(frontier[b - 1]))) --b;
                size_t a = b;
                while (a > 0 && isWordChar(frontier[a - 1])) --a;
                const std::string fn = frontier.substr(a, b - a);
                if (fn.empty() || !seen.insert(fn).second) continue;
                next += bodyOf(text, cls + "::" + fn + "(");
            }
            covered += next;
            frontier = next;
        }
        return covered;
    }
    return {};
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
            static const signed char table[4][2 * 62];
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
    EXPECT_EQ(got, (std::vector<std::string>{"Outer::count", "Outer::a", "Outer::b", "Outer::hook", "Outer::name",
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
    EXPECT_TRUE(missing.empty()) << "these classes declare mutable statics but register no CORVESSA_STATIC_RESET:"
                                 << list;
}

TEST(StaticResetCoverage, EveryResetNamesEveryStaticOfItsClass) {
    const fs::path root = CORVESSA_SOURCE_DIR;
    std::vector<std::string> sources;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.path().extension() == ".cpp") sources.push_back(readFile(e.path()));
    }
    std::map<std::string, std::string> covered;
    std::vector<std::string> missing;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.path().extension() != ".h") continue;
        const std::string rel = fs::relative(e.path(), root).generic_string();
        if (excepted(rel)) continue;
        for (const auto& f : scanHeader(rel, readFile(e.path()))) {
            if (!covered.count(f.cls)) covered[f.cls] = resetText(sources, f.cls);
            // A class without a reset of its own is the other test's finding.
            if (covered[f.cls].empty()) continue;
            if (!namesWord(covered[f.cls], f.member)) missing.push_back(f.header + ": " + f.cls + "::" + f.member);
        }
    }
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "these statics are not put back by their class's resetStatics:" << list;
}

}  // namespace
