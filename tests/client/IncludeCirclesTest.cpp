// The include graph of the client's scripts: a class is its header and source together, and A points at
// B when either file of A includes B's header. A helper that includes its owner closes a circle; the
// scripts are kept free of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// Quoted includes that name a file under `root`, by class (path without extension, from `root`).
Graph ReadIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    Graph graph;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        const std::string node = fs::relative(path, root).replace_extension().generic_string();
        auto& targets = graph[node];
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include) || !fs::exists(root / m[1].str())) continue;
            const std::string target = fs::path(m[1].str()).replace_extension().generic_string();
            if (target != node) targets.insert(target);
        }
    }
    return graph;
}

// Strongly connected groups of more than one class (Tarjan).
std::vector<std::vector<std::string>> Circles(const Graph& graph) {
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> circles;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        if (auto it = graph.find(v); it != graph.end()) {
            for (const std::string& w : it->second) {
                if (!index.contains(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.contains(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.push_back(w);
        } while (w != v);
        if (group.size() > 1) circles.push_back(group);
    };
    for (const auto& [node, targets] : graph)
        if (!index.contains(node)) visit(node);
    return circles;
}

std::string Describe(const std::vector<std::string>& circle) {
    std::ostringstream out;
    for (const std::string& node : circle) out << node << ' ';
    return out.str();
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

}  // namespace

// The check itself sees a circle through a source file and ignores includes from outside the tree.
TEST(IncludeCirclesTest, FindsACircleThroughASourceFile) {
    const fs::path root = fs::temp_directory_path() / ("include_circles_" + std::to_string(::getpid()));
    Write(root / "Family/Owner.h", "#include \"Family/Helper.h\"\n#include \"platform/core/Event.h\"\n");
    Write(root / "Family/Helper.h", "#pragma once\n");
    Write(root / "Family/Helper.cpp", "#include \"Family/Helper.h\"\n  #  include \"Family/Owner.h\"\n");
    Write(root / "Family/Other.h", "#include \"Family/Helper.h\"\n");
    const std::vector<std::vector<std::string>> circles = Circles(ReadIncludes(root));
    fs::remove_all(root);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(std::set<std::string>(circles[0].begin(), circles[0].end()),
              (std::set<std::string>{"Family/Owner", "Family/Helper"}));
}

TEST(IncludeCirclesTest, TheScriptsHaveNone) {
    const Graph graph = ReadIncludes(fs::path(CLIENT_SCRIPTS_DIR));
    ASSERT_TRUE(graph.contains("TakeGame/TakeGameController"));
    ASSERT_TRUE(graph.at("TakeGame/TakeGameController").contains("TakeGame/TakeWinManager"));
    for (const auto& circle : Circles(graph)) ADD_FAILURE() << "include circle: " << Describe(circle);
}
