#include <CLI/CLI.hpp>
#include <random>

#include "app/game.hpp"
#include "engine/base/log.hpp"
#include "engine/render/renderer.hpp"
#include "platform/desktop/frame_pacer.hpp"
#include "platform/desktop/message_box.hpp"
#include "platform/desktop/mixer_audio.hpp"
#include "platform/desktop/window.hpp"

namespace {

/// Plays until the window closes or the game asks to quit, or for a number of frames if that is not 0. False
/// if the game could not start.
bool play(app::Game::Options options, int frames) {
  // Before the window, so that the window has gone when the last commands for the reminders run.
  platform::UserTimers timers;
  auto window = platform::Window::open("Ashen Vigil", options.world.screen);
  const auto audio = platform::openAudio();
  const auto haptics = platform::openHaptics();
  platform::SystemClock clock;
  platform::DesktopNotifier notifier;
  platform::DesktopLinks links;
  platform::DeviceNetwork network(options.configuration.server);
  const auto game =
      app::startGame(std::move(options), {clock, *audio, notifier, links, *haptics, network, &timers},
                     [&window](std::string message) {
                       // The game never got going in that window: the message stands alone.
                       window.reset();
                       // The box does not wrap, and a long folder would take it past a narrow screen.
                       if (const auto cause = message.find(": "); cause != std::string::npos)
                         message.replace(cause, 2, ":\n");
                       platform::showMessageBox("Ashen Vigil", message);
                     });
  if (!game) return false;
  engine::World& world = game->world();
  engine::Renderer renderer;

  platform::FramePacer pacer;
  for (int frame = 0; !world.quitRequested() && (frames == 0 || frame < frames); ++frame) {
    const int steps = pacer.wait();
    const platform::Window::News news = window->poll(world.input());
    if (news.closed) return true;
    if (news.lostFocus) game->setPaused(true);
    if (news.gainedFocus) game->setPaused(false);
    world.setScreen(window->pixelSize());
    for (int step = 0; step < steps; ++step) game->step();
    renderer.draw(world);
    window->present();
    if (frame == 0) engine::log::debug("The first frame is on screen");
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    app::Game::Options options{.configuration = app::loadConfiguration()};
    options.world.seed = std::random_device{}();
    int frames = 0;
    CLI::App arguments("Ashen Vigil");
    arguments.add_option("--data-dir", options.dataFolder, "The folder that holds the saves");
    arguments.add_option("--server", options.configuration.server,
                         "The address of a server for accounts and cloud saves");
    arguments.add_option("--frames", frames, "Quit after drawing this many frames");
    arguments.add_flag_callback(
        "--verbose", [] { engine::log::setLevel(engine::log::Level::debug); }, "Log more");
    CLI11_PARSE(arguments, argc, argv);
    if (options.dataFolder.empty()) options.dataFolder = platform::DataFolder::defaultPlace();
    return play(std::move(options), frames) ? 0 : 1;
  } catch (const std::exception& failure) {
    engine::log::error("{}", failure.what());
    return 1;
  }
}
