#include "SoakPlan.h"

namespace hopline::soak {

std::vector<std::string> Batch::Arguments() const {
    std::vector<std::string> args = {"--headless",
                                     "--race",
                                     "--json",
                                     "--map",
                                     std::to_string(map),
                                     "--mode",
                                     asked.mode,
                                     "--racers",
                                     std::to_string(asked.racers),
                                     "--ai-level",
                                     std::to_string(aiLevel),
                                     "--seed",
                                     std::to_string(firstSeed),
                                     "--races",
                                     std::to_string(races)};
    if (playerBot) args.push_back("--player-bot");
    return args;
}

std::vector<Batch> PlanSoak(int courses, int races, int perBatch, std::uint64_t seed) {
    std::vector<Batch> batches;
    for (int b = 0; static_cast<long>(b) * perBatch < races; ++b) {
        Batch batch;
        // The bot changes fastest, then the course, then the mode, so a short soak meets each of them; racer
        // counts and AI levels step by numbers prime to the others, so their combinations keep changing.
        batch.playerBot = b % 2 == 0;
        batch.map = (b / 2) % courses;
        batch.asked.mode = (b / (2 * courses)) % 2 == 0 ? "fixedLap" : "battleRoyale";
        batch.asked.racers = 1 + (b * 7) % 16;
        batch.aiLevel = 10 + (b * 37) % 91;
        batch.firstSeed = seed + static_cast<std::uint64_t>(b) * static_cast<std::uint64_t>(perBatch);
        batch.races = perBatch;
        batches.push_back(batch);
    }
    return batches;
}

}  // namespace hopline::soak
