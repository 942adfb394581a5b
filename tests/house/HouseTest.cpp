// The house's rules, read off the sources: the floors without Qt include no
// Qt header, no floor includes one above it, no two units include each other,
// no two floors have a header of the same room and name, and rooms include
// each other in one direction only.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tandem {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFloors = {"model", "drawing", "files", "output", "ui", "cli"};

// What each floor may include besides itself.
const std::map<std::string, std::set<std::string>> kBelow = {
    {"model", {}},
    {"drawing", {"model"}},
    {"files", {"model"}},
    {"output", {"model", "drawing"}},
    {"ui", {"model", "drawing", "files", "output"}},
    {"cli", {"model", "drawing", "files", "output"}},
};

struct Source {
    std::string path;                 // from the root, e.g. "model/plan/ZonePlan.cpp"
    std::string floor;                // "model"
    std::string room;                 // "model/plan", or the floor for a unit in none
    std::string unit;                 // the path without its ending
    std::vector<std::string> quoted;  // #include "..."
    std::vector<std::string> angled;  // #include <...>
};

std::vector<Source> ReadSources() {
    const fs::path root = TANDEM_SOURCE_DIR;
    const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<Source> sources;
    for (const std::string& floor : kFloors) {
        for (const auto& entry : fs::recursive_directory_iterator(root / floor)) {
            const std::string ending = entry.path().extension().string();
            if (!entry.is_regular_file() || (ending != ".h" && ending != ".cpp")) continue;
            Source source;
            source.path = fs::relative(entry.path(), root).generic_string();
            source.floor = floor;
            source.room = fs::path(source.path).parent_path().generic_string();
            source.unit = source.path.substr(0, source.path.size() - ending.size());
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, match, include)) continue;
                (match[1] == "<" ? source.angled : source.quoted).push_back(match[2]);
            }
            sources.push_back(std::move(source));
        }
    }
    return sources;
}

// The header a quoted include names, searched for as the compiler does:
// beside the includer, then under each floor's root.
const Source* Resolve(const std::map<std::string, const Source*>& byPath, const Source& from,
                      const std::string& name) {
    const std::string beside = fs::path(from.room).append(name).lexically_normal().generic_string();
    if (const auto it = byPath.find(beside); it != byPath.end()) return it->second;
    for (const std::string& floor : kFloors) {
        if (const auto it = byPath.find(floor + "/" + name); it != byPath.end()) return it->second;
    }
    return nullptr;
}

class HouseTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const Source& source : m_sources) m_byPath[source.path] = &source;
    }
    const std::vector<Source> m_sources = ReadSources();
    std::map<std::string, const Source*> m_byPath;
};

TEST_F(HouseTest, TheFloorsWithoutQtIncludeNoQtHeader) {
    ASSERT_GT(m_sources.size(), 100u);
    for (const Source& source : m_sources) {
        if (source.floor != "model" && source.floor != "drawing" && source.floor != "files")
            continue;
        for (const std::string& name : source.angled)
            EXPECT_NE(name.substr(0, 1), "Q") << source.path << " includes <" << name << ">";
    }
}

TEST_F(HouseTest, NoFloorIncludesOneAbove) {
    for (const Source& source : m_sources) {
        for (const std::string& name : source.quoted) {
            const Source* target = Resolve(m_byPath, source, name);
            if (target == nullptr || target->floor == source.floor) continue;
            EXPECT_TRUE(kBelow.at(source.floor).contains(target->floor))
                << source.path << " includes " << target->path;
        }
    }
}

TEST_F(HouseTest, NoTwoUnitsIncludeEachOther) {
    std::map<std::string, std::set<std::string>> includes;
    for (const Source& source : m_sources) {
        for (const std::string& name : source.quoted) {
            const Source* target = Resolve(m_byPath, source, name);
            if (target != nullptr && target->unit != source.unit)
                includes[source.unit].insert(target->unit);
        }
    }
    for (const auto& [unit, targets] : includes) {
        for (const std::string& target : targets) {
            const auto back = includes.find(target);
            EXPECT_FALSE(back != includes.end() && back->second.contains(unit))
                << unit << " and " << target;
        }
    }
}

// An include names a room and a file from a floor's root, and the compiler
// takes the first floor that has it: no two floors may both.
TEST_F(HouseTest, NoTwoFloorsHaveAHeaderOfTheSamePlace) {
    std::map<std::string, std::string> floorOf;
    for (const Source& source : m_sources) {
        if (!source.path.ends_with(".h")) continue;
        const std::string place = source.path.substr(source.floor.size() + 1);
        const auto [it, first] = floorOf.emplace(place, source.floor);
        EXPECT_TRUE(first) << place << " in " << it->second << " and " << source.floor;
    }
}

// Each room stands on the ones below it: following includes from a room
// never leads back to it. Every unit of the model stands in a room.
TEST_F(HouseTest, TheRoomsIncludeEachOtherInOneDirection) {
    std::map<std::string, std::set<std::string>> rooms;
    for (const Source& source : m_sources) {
        if (source.floor == "model") {
            EXPECT_NE(source.room, "model") << source.path << " stands in no room";
        }
        for (const std::string& name : source.quoted) {
            const Source* target = Resolve(m_byPath, source, name);
            if (target != nullptr && target->room != source.room)
                rooms[source.room].insert(target->room);
        }
    }
    for (const auto& [room, targets] : rooms) {
        std::set<std::string> reached;
        std::vector<std::string> next(targets.begin(), targets.end());
        while (!next.empty()) {
            const std::string at = next.back();
            next.pop_back();
            if (!reached.insert(at).second) continue;
            if (const auto it = rooms.find(at); it != rooms.end())
                next.insert(next.end(), it->second.begin(), it->second.end());
        }
        EXPECT_FALSE(reached.contains(room)) << room << " includes, through others, itself";
    }
}

}  // namespace
}  // namespace tandem
