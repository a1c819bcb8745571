#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace game {
class Enemy;
}

namespace bench {

// A data folder and an asset root of its own for one benchmark: the given level
// becomes LEVEL_1 and comes first, the shipped assets give the tables and the looks.
// Logging is silenced (the missing-look warnings of unfinished content are not the
// bench's business). Everything is undone when it goes.
class BenchLevelFolder {
public:
    BenchLevelFolder(const std::string& name, const std::string& levelJson);
    ~BenchLevelFolder();
    BenchLevelFolder(const BenchLevelFolder&) = delete;
    BenchLevelFolder& operator=(const BenchLevelFolder&) = delete;

private:
    std::filesystem::path root_;
};

// Distinct enemies walking the road (the live list may hold a first-life enemy twice).
std::set<game::Enemy*> WalkingEnemies();

}  // namespace bench
