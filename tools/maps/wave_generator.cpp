/*
 * Spends a level's experience on randomly drawn enemies and lays them out as waves. GeneratiorMap
 * splits the total into three budgets, and fill draws tiers from a bag, picks a name for each and
 * hands it to enlist until the budget is gone. roadWave then turns a result into a wave with a
 * place on the road. The bag lasts across the three waves, so they must be filled in order for a
 * seed to repeat its outcome.
 */
#include "maps/wave_generator.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace maps {
namespace {

using battle::Tier;

const std::string& pickName(const std::vector<std::string>& names, engine::Random& random) {
  // An empty list of names is an error only once its tier is drawn, so a bag without that tier may
  // leave the list empty.
  if (names.empty()) throw std::invalid_argument("a tier that has no kinds was drawn");
  return random.pick(names);
}

}  // namespace

void GeneratorMap::describe(engine::Type<GeneratorMap>& type) {
  type.field("NameEEasy", &GeneratorMap::NameEEasy)
      .field("NameENormal", &GeneratorMap::NameENormal)
      .field("NameEHard", &GeneratorMap::NameEHard)
      .field("levelMap", &GeneratorMap::levelMap)
      .field("levelEnemy", &GeneratorMap::levelEnemy)
      .field("OriRateEnemy", &GeneratorMap::OriRateEnemy)
      .field("ScaleExpLevel1", &GeneratorMap::ScaleExpLevel1)
      .field("ScaleExpLevel2", &GeneratorMap::ScaleExpLevel2)
      .field("ScaleExpLevel3", &GeneratorMap::ScaleExpLevel3)
      .field("g", &GeneratorMap::g)
      .field("CountE", &GeneratorMap::CountE)
      .field("spawnRate", &GeneratorMap::spawnRate);
}

// A levelMap of 2 gives 4 to the power of 3.5, which is 128, plus 100: 228 to share.
float GeneratorMap::ExpLevel() const { return std::pow(static_cast<float>(levelMap + 2), 3.5f) + 100; }

// A levelEnemy of 2 gives about 7.5, so a budget of 20 buys three normal enemies, the last one
// partly on credit.
float GeneratorMap::unitCost() const { return (std::pow(static_cast<float>(levelEnemy + 2), 2.55f) + 3) / 5; }

std::string GeneratorMap::GeneratiorMap(engine::Random& random) {
  if (g == sampleMode) return sample(random);

  const float total = ExpLevel();
  // Fresh results matter when the generator runs again, since enlist only appends to the lists and
  // raises the count.
  results = {{{total * ScaleExpLevel1}, {total * ScaleExpLevel2}, {total * ScaleExpLevel3}}};
  CurrentRateEnemy = OriRateEnemy;
  std::string log;
  for (int number = 1; Result & wave : results) {
    fill(wave, random);
    log += fmt::format("Wave{}: \n Nor: {}\n Hard: {}\n God: {}\n Count: {}\n", number++, wave.Nor, wave.Hard,
                       wave.God, wave.countEWave);
  }
  if (w) {
    w->level = levelEnemy;
    w->listWave = {roadWave(0, results[0]), roadWave(1, results[1])};
    // The third wave is dropped if its budget bought nothing, while the first two are kept even
    // when empty.
    if (results[2].countEWave > 0) w->listWave.push_back(roadWave(2, results[2]));
  }
  return log;
}

void GeneratorMap::fill(Result& wave, engine::Random& random) {
  // An enemy is bought while anything is left, so the last one may overdraw the budget. A share of
  // 0 gives an empty wave.
  for (float budget = wave.ExpWave; budget > 0;) {
    if (CurrentRateEnemy.empty()) CurrentRateEnemy = OriRateEnemy;
    // Still empty after the refill means that OriRateEnemy itself is empty, and there would be
    // nothing to draw.
    if (CurrentRateEnemy.empty()) throw std::invalid_argument("the bag of tiers is empty");
    const auto drawn = CurrentRateEnemy.begin() + random.range(0, static_cast<int>(CurrentRateEnemy.size()));
    const auto tier = static_cast<Tier>(*drawn);
    switch (tier) {
      case Tier::normal:
        enlist(wave, pickName(NameEEasy, random), tier);
        break;
      case Tier::hard:
        enlist(wave, pickName(NameENormal, random), tier);
        break;
      case Tier::god:
        enlist(wave, pickName(NameEHard, random), tier);
        break;
      default:
        // Refusing other values also keeps the loop finite: a tier of 0 would take nothing from
        // the budget.
        throw std::invalid_argument("a tier is 1, 2 or 4");
    }
    budget -= unitCost() * static_cast<float>(*drawn);
    // Erasing comes last because it invalidates the iterator that the cost is read through. A bag
    // of 1, 1, 2 thus yields two normal enemies and a hard one, in some order, before it is
    // refilled.
    CurrentRateEnemy.erase(drawn);
  }
}

std::string GeneratorMap::sample(engine::Random& random) const {
  std::vector<std::string> names;
  for (int i = 0; i < CountE; ++i) {
    const float draw = random.range(0.f, spawnRate[0] + spawnRate[1] + spawnRate[2]);
    // Weights of 5, 3 and 2 send a draw of 4 to the first list, 7 to the second and 9 to the
    // third. The tests against 0 keep a draw of exactly 0 from choosing a list without weight.
    const bool easy = draw <= spawnRate[0] && spawnRate[0] > 0;
    const bool normal = draw <= spawnRate[0] + spawnRate[1] && spawnRate[1] > 0;
    names.push_back(pickName(easy ? NameEEasy : normal ? NameENormal : NameEHard, random));
  }
  return fmt::format("{}\n", fmt::join(names, ","));
}

battle::Wave roadWave(int place, const GeneratorMap::Result& enemies) {
  constexpr float firstStop = 3, stopDistance = 23;
  // Places 0, 1 and 2 stop the camera at 3, 26 and 49.
  const float stop = firstStop + stopDistance * static_cast<float>(place);
  return {.countMission = enemies.countEWave,
          .MinPosCam = stop,
          .MaxPosCam = stop + 1,
          .delayTime = 1,
          .TimeRateEnemy = 0.3f,
          .ListE = enemies.Nor,
          .ListEH = enemies.Hard,
          .ListEG = enemies.God};
}

void enlist(GeneratorMap::Result& wave, const std::string& name, Tier tier) {
  std::string& list = tier == Tier::god ? wave.God : tier == Tier::hard ? wave.Hard : wave.Nor;
  list += (list.empty() ? "" : ",") + name;
  // The count must keep step with the lists, since roadWave passes it on as countMission.
  ++wave.countEWave;
}

}  // namespace maps
