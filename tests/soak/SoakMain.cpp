// velmora-soak: long headless play for the sanitizers. Random taps, back keys and scene
// changes over every scene, and battles played by a player that builds towers, calls
// waves and taps the battle screen, for the given number of frames. The game is
// restarted over the same data folder now and then, as a player closes and opens it.
// Exits non-zero when the record holds a negative amount or a battle never ends.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "game/battle/LevelTemplates.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/config/SceneNames.h"
#include "game/config/TheDataManager.h"
#include "game/config/TowerKindTable.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "support/Battles.h"
#include "support/FakeLinkOpener.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using GAME_STATUS = game::TheGameStatusManager::GAME_STATUS;
using SCENE = game::TheEnumManager::SCENE;

constexpr int kFramesPerRun = 60'000;            // then the game is closed and started again
constexpr int kBattleFrameLimit = 60 * 60 * 20;  // 20 minutes of play

// What the soak saw, printed at the end.
struct Tally {
    std::uint64_t frames = 0;
    int runs = 0;
    int battles = 0;
    int victories = 0;
    int defeats = 0;
    std::map<std::string, int> scenes;
    std::map<std::string, int> errors;  // logged error lines, by text
    bool failed = false;
};

class Soak {
public:
    Soak(fs::path folder, unsigned seed, std::uint64_t frames)
        : folder_(std::move(folder)), random_(seed), frames_(frames) {}

    int Run() {
        // Tapped links must not open a browser.
        const testing_support::FakeLinkOpener noOpener(folder_, false);
        while (tally_.frames < frames_ && !tally_.failed) {
            PlayOneRun();
        }
        Report();
        return tally_.failed ? EXIT_FAILURE : EXIT_SUCCESS;
    }

private:
    void PlayOneRun() {
        testing_support::Harness harness(folder_ / "data", true, random_());
        harness_ = &harness;
        ++tally_.runs;
        harness.LoadScene(game::ToString(SCENE::Menu));
        Frames(120);
        // Every run has a battle, however short the soak.
        PlayABattle();
        const std::uint64_t end = std::min(frames_, tally_.frames + kFramesPerRun);
        while (tally_.frames < end && !tally_.failed && !engine::Application::quitRequested()) {
            Act();
            CheckTheRecord();
        }
        for (const auto& line : harness.logLines()) {
            if (line.level == engine::LogLevel::Error) {
                ++tally_.errors[line.text];
            }
        }
        harness_ = nullptr;
    }

    // One player action, then a pause of a few frames, as a player's hand moves.
    void Act() {
        const int roll = Roll(1000);
        if (roll < 4) {
            PlayABattle();
        } else if (roll < 10) {
            const auto scene = static_cast<SCENE>(Roll(game::EnumCount<SCENE>()));
            ++tally_.scenes[game::ToString(scene)];
            engine::SceneManager::LoadScene(game::ToString(scene));
        } else if (roll < 60) {
            harness_->KeyUpEscape();
        } else if (roll < 200) {
            harness_->TapWorld(Between(-9.0f, 9.0f), Between(-5.0f, 5.0f));
        } else {
            harness_->TapScreen(Between(0.0f, 1280.0f), Between(0.0f, 720.0f));
        }
        Frames(1 + Roll(8));
    }

    void PlayABattle() {
        ++tally_.battles;
        testing_support::OpenBattle(*harness_, 1 + Roll(game::LevelTemplates::CountFiles()));
        ++tally_.scenes[game::ToString(SCENE::Gameplay)];
        // Only frames of play count toward the limit, not those paused by a popup.
        int played = 0;
        while (InBattle()) {
            if (played > kBattleFrameLimit) {
                std::cerr << "velmora-soak: a battle of level "
                          << game::TheDataManager::THE_PLAYER_DATA().iCurrentLevel + 1
                          << " did not end in 20 minutes of play\n";
                tally_.failed = true;
                return;
            }
            const std::uint64_t before = tally_.frames;
            const bool playing = game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Playing) &&
                                 engine::Time::timeScale() > 0.0f;
            ActInBattle();
            CheckTheRecord();
            played += playing ? static_cast<int>(tally_.frames - before) : 0;
        }
        if (game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Victory)) {
            ++tally_.victories;
        } else if (game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Gameover)) {
            ++tally_.defeats;
        }
        Frames(60 * 3);  // the end-of-battle popup
    }

    // The battle scene is up and the battle not decided (a random tap may also have
    // left the scene).
    static bool InBattle() {
        return engine::SceneManager::ActiveSceneName() == game::ToString(SCENE::Gameplay) &&
               (game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Loading) ||
                game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Playing) ||
                game::TheGameStatusManager::CurrentStatus(GAME_STATUS::Pausing));
    }

    void ActInBattle() {
        const int roll = Roll(100);
        if (roll < 5) {
            harness_->KeyUpEscape();
        } else if (roll < 30) {
            CallAWave();
        } else if (roll < 70) {
            BuildOnAPlacement();
        } else if (roll < 75) {
            harness_->TapWorld(Between(-9.0f, 9.0f), Between(-5.0f, 5.0f));
        } else {
            harness_->TapScreen(Between(0.0f, 1280.0f), Between(0.0f, 720.0f));
        }
        Frames(10 + Roll(50));
    }

    void CallAWave() {
        if (game::TheLevel* level = game::TheLevel::Instance()) {
            for (const auto& mark : level->LIST_STARTING_MARK) {
                if (mark && mark->gameObject().activeInHierarchy()) {
                    const engine::Vector3 at = mark->transform().position();
                    harness_->TapWorld(at.x, at.y);
                    return;
                }
            }
        }
    }

    // Taps a placement, then one of the board's buy or upgrade buttons if it shows.
    void BuildOnAPlacement() {
        const engine::GameObject* group = harness_->FindNamed("TowerPos");
        if (group == nullptr || group->transform().childCount() == 0) {
            return;
        }
        const engine::Transform* placement =
            group->transform().GetChild(Roll(group->transform().childCount()));
        const engine::Vector3 at = placement->position();
        harness_->TapWorld(at.x, at.y);
        Frames(20);
        game::TheButtonTower* board = game::TheButtonTower::Instance();
        if (board == nullptr) {
            return;
        }
        const auto kind = game::kBuildableTowers[static_cast<std::size_t>(
            Roll(std::size(game::kBuildableTowers)))];
        const game::BuyTowerButton* buy = board->GetButtonConfig(kind).buButtonBuyTower.get();
        engine::Button* button = buy != nullptr && buy->gameObject().activeInHierarchy()
                                     ? buy->Button.get()
                                     : board->buUpgradeTower.get();
        if (button != nullptr && button->gameObject().activeInHierarchy()) {
            harness_->Click(*button);
        }
    }

    void CheckTheRecord() {
        const game::ThePlayerData& record = game::TheDataManager::THE_PLAYER_DATA();
        if (record.iPlayerGem < 0 || record.iPlayerCoin < 0 || record.iPlayerScore < 0) {
            std::cerr << "velmora-soak: a negative amount in the record (gems " << record.iPlayerGem
                      << ", coins " << record.iPlayerCoin << ", score " << record.iPlayerScore
                      << ")\n";
            tally_.failed = true;
        }
    }

    void Frames(int count) {
        harness_->Frames(count);
        tally_.frames += static_cast<std::uint64_t>(count);
    }

    int Roll(std::size_t below) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(below) - 1)(random_);
    }
    float Between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random_);
    }

    void Report() const {
        std::cout << "velmora-soak: " << tally_.frames << " frames in " << tally_.runs << " runs, "
                  << tally_.battles << " battles (" << tally_.victories << " won, "
                  << tally_.defeats << " lost)\n  scenes loaded:";
        for (const auto& [scene, count] : tally_.scenes) {
            std::cout << ' ' << scene << " " << count;
        }
        std::cout << "\n  error lines logged: " << tally_.errors.size() << " distinct\n";
        for (const auto& [text, count] : tally_.errors) {
            std::cout << "    " << count << " x " << text << '\n';
        }
    }

    fs::path folder_;
    std::mt19937 random_;
    std::uint64_t frames_;
    testing_support::Harness* harness_ = nullptr;
    Tally tally_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t frames = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
    if (argc > 3 || frames == 0) {
        std::cerr << "usage: velmora-soak [FRAMES] [SEED]\n";
        return 2;
    }
    const fs::path folder =
        fs::temp_directory_path() / ("velmora-soak-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder / "data");
    const int status = Soak(folder, seed, frames).Run();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}
