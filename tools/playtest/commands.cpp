/*
 * Carries out one JSON command on the Driver and puts the outcome back into JSON. The "do" member
 * picks a handler from a table, and the handler reads its arguments from the same object. It
 * returns an object to merge into the reply, or null when there is nothing to tell, and it reports
 * failure by throwing, which answer() turns into a reply with "ok" false. Nothing is kept here
 * between lines; what lasts lives in the driver. Only "step" and "tap" play frames: "touch", "key"
 * and "type" just post input, so a "step" has to follow them.
 */
#include "playtest/commands.hpp"

#include <nlohmann/json.hpp>

#include "core/game_state.hpp"
#include "core/numbers.hpp"
#include "engine/render/camera.hpp"
#include "playtest/actors.hpp"
#include "playtest/driver.hpp"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// A number is refused whenever cutting it to an int changes it: 3.0 passes as 3, while 2.5 becomes
// 2 and throws. The type is tested first, because get<double> on a string would throw a less
// helpful error.
int wholeNumber(const Json& value) {
  if (!value.is_number() || core::truncate(value.get<double>()) != value.get<double>()) {
    throw std::runtime_error(value.dump() + " is not a whole number of 32 bits");
  }
  return core::truncate(value.get<double>());
}

// Takes its object by value, so the caller's own stays as it was. The four members come after
// those already there, since ordered_json keeps the order of insertion.
Json withArea(Json json, Area area) {
  json.update({{"x", area.x}, {"y", area.y}, {"w", area.w}, {"h", area.h}});
  return json;
}

/// A rectangle of the world, by its sides.
Json sides(engine::Rect rect) {
  // The world's y grows upwards, so the smaller y is the bottom. An Area counts from the top
  // instead; the two must not be mixed.
  return {{"left", rect.min.x}, {"right", rect.max.x}, {"bottom", rect.min.y}, {"top", rect.max.y}};
}

Json state(Driver& driver, const Json&) {
  engine::World& world = driver.world();
  const core::GameStatesControl* game = core::GameStatesControl::Instance;
  // Looks the name up by the enum's value, so the names must stand in the order of the values,
  // from 0. A value past the list throws.
  const auto name = [](auto value) { return enumNames(value).at(static_cast<std::size_t>(value)); };
  // Before the game has its GameStatesControl, the answer is menu and campaign. Without a camera
  // the view is null.
  return {{"scene", world.sceneName()},
          {"loading", world.loading()},
          {"frame", world.time().frame},
          {"timeScale", world.time().scale},
          {"gameState", name(game ? game->gameState : core::GameState::menu)},
          {"gameType", name(game ? game->gameType : core::GameType::campaign)},
          {"quit", world.quitRequested()},
          {"view", world.camera ? sides(world.camera->view()) : Json()}};
}

Json step(Driver& driver, const Json& command) {
  // No "frames" means one. Zero is allowed and only reports the state.
  const int frames = wholeNumber(command.value("frames", Json(1)));
  if (frames < 0) throw std::runtime_error("time can't run backwards");
  driver.step(frames);
  return state(driver, command);
}

Json controls(Driver& driver, const Json&) {
  Json all = Json::array();
  for (const ControlInfo& control : driver.controls()) {
    Json json{{"path", control.path}, {"calls", control.calls}};
    if (control.argument) {
      // With exceptions turned off, text that is no JSON gives a discarded value, which is neither
      // number nor boolean and so falls back to the string. "2" is answered as 2 and "true" as
      // true, but a plain word stays a string.
      const Json typed = Json::parse(*control.argument, nullptr, false);
      json["arg"] = typed.is_number() || typed.is_boolean() ? typed : Json(*control.argument);
    }
    json["field"] = control.isField;
    all.push_back(withArea(json, control.area));
  }
  return {{"controls", all}};
}

Json texts(Driver& driver, const Json&) {
  Json all = Json::array();
  for (const TextInfo& text : driver.texts()) {
    all.push_back(
        withArea({{"path", text.path}, {"text", text.text}, {"overflows", text.overflows}}, text.area));
  }
  return {{"texts", all}};
}

Json listActors(Driver& driver, const Json&) {
  Json all = Json::array();
  for (const ActorInfo& actor : actors(driver.world())) {
    all.push_back({{"hero", actor.hero},
                   {"name", actor.name},
                   {"type", actor.type},
                   {"x", actor.x},
                   {"y", actor.y},
                   {"state", actor.state},
                   {"clip", actor.clip},
                   {"hp", actor.hp},
                   {"maxHp", actor.maxHp},
                   {"bounds", sides(actor.bounds)}});
  }
  return {{"actors", all}};
}

// A control's name wins over x and y if both are given. Without a name both coordinates are
// needed, in pixels from the top left, and at() throws for a missing one.
Json tap(Driver& driver, const Json& command) {
  if (command.contains("control")) {
    driver.tap(command.at("control").get<std::string>());
  } else {
    driver.tap(command.at("x").get<float>(), command.at("y").get<float>());
  }
  // Empty braces make a null Json, which tells answer() that there is nothing to merge.
  return {};
}

Json touch(Driver& driver, const Json& command) {
  using Phase = engine::PointerEvent::Phase;
  static const std::map<std::string, Phase> phases{
      {"down", Phase::down}, {"move", Phase::move}, {"up", Phase::up}};
  const auto phase = phases.find(command.at("phase").get<std::string>());
  if (phase == phases.end()) throw std::runtime_error("a phase is down, move or up");
  driver.touch(wholeNumber(command.at("finger")), phase->second, command.at("x"), command.at("y"));
  return {};
}

Json key(Driver& driver, const Json& command) {
  std::string name = command.at("key");
  // Lower case lets "Space" and "SPACE" name the same key. The letter is taken as unsigned char
  // because tolower is undefined for a negative char.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const auto named = engine::keyNamed(name);
  if (!named) throw std::runtime_error("unknown key '" + name + "'");
  driver.key(*named, command.at("down"));
  return {};
}

Json type(Driver& driver, const Json& command) {
  driver.type(command.at("text"));
  return {};
}

Json get(Driver& driver, const Json& command) {
  const auto value = driver.settings().find(command.at("key").get<std::string>());
  // A key that isn't stored gives a null value, not an error. Otherwise the JSON type follows the
  // type that was stored.
  return {{"value", value ? std::visit([](const auto& stored) { return Json(stored); }, *value) : Json()}};
}

Json set(Driver& driver, const Json& command) {
  const std::string name = command.at("key");
  // Each count is 0 or 1, so the sum is 1 just when one type is given. The test comes before the
  // writes, so a refused command changes no setting.
  if (command.count("int") + command.count("float") + command.count("string") != 1) {
    throw std::runtime_error("set takes one of int, float and string");
  }
  if (command.contains("int")) driver.settings().setInt(name, wholeNumber(command.at("int")));
  if (command.contains("float")) driver.settings().setFloat(name, command.at("float"));
  if (command.contains("string")) driver.settings().setString(name, command.at("string").get<std::string>());
  return {};
}

Json clock(Driver& driver, const Json& command) {
  // Moves the virtual clock alone and plays no frame, whereas a step moves both.
  driver.clock.advance(platform::Seconds{command.at("seconds").get<double>()});
  return {};
}

Json network(Driver& driver, const Json& command) {
  driver.network.up = command.at("up");
  return {};
}

Json focus(Driver& driver, const Json& command) {
  // The command says whether the game has the focus, the game wants to know whether it is paused,
  // hence the negation.
  driver.game().setPaused(!command.at("has").get<bool>());
  return {};
}

Json shot(Driver& driver, const Json& command) {
  driver.shot(command.at("file").get<std::string>());
  return {};
}

Json stats(Driver& driver, const Json&) {
  // The draw calls stay 0 until the first shot, as nothing else here draws.
  return {{"errors", driver.errors()},
          {"objects", driver.world().objectCount()},
          {"drawCalls", driver.drawCalls()}};
}

// The key is what a command gives as "do". A new command needs a handler of this signature and an
// entry here.
const std::map<std::string, Json (*)(Driver&, const Json&)> commands{
    {"step", step},         {"state", state}, {"controls", controls}, {"texts", texts},
    {"actors", listActors}, {"tap", tap},     {"touch", touch},       {"key", key},
    {"type", type},         {"get", get},     {"set", set},           {"clock", clock},
    {"network", network},   {"focus", focus}, {"shot", shot},         {"stats", stats}};

}  // namespace

std::string answer(Driver& driver, const std::string& line) {
  Json reply{{"ok", true}};
  try {
    const Json command = Json::parse(line);
    const auto found = commands.find(command.at("do").get<std::string>());
    if (found == commands.end()) throw std::runtime_error("unknown command " + command.at("do").dump());
    const Json members = found->second(driver, command);
    // update() accepts only an object and would throw on the null of a handler with nothing to
    // tell.
    if (!members.is_null()) reply.update(members);
  } catch (const std::exception& failure) {
    // Replaces the whole reply, so "ok" true can't survive a failure. What the handler did before
    // it threw is not undone.
    reply = {{"ok", false}, {"error", failure.what()}};
  }
  // The indent of -1 keeps the answer on one line, as the protocol needs. Bytes that aren't valid
  // UTF-8 are replaced; by default dump() would throw for them, and here that would be outside the
  // try.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
