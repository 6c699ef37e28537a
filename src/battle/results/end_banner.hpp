#pragma once

#include <array>

#include "core/behaviour.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace battle {

/// The banner that marks the moment of victory or defeat.
class TextEndControl final : public core::Behaviour {
 public:
  static void describe(engine::Type<TextEndControl>& type);
  static constexpr int cleared = 0;

  /// Shows it for a reason: 0 cleared, 1 killed, 2 out of time.
  void init(int index);
  void Deavtive() { object().setActive(false); }

 private:
  static constexpr std::size_t reasons = 3;

  engine::Ref<engine::Image> anh;  ///< The picture.
  std::array<const engine::Sprite*, reasons> spr{};
  engine::Ref<engine::Text> caption_;
  std::array<std::string, reasons> captions_;
  engine::Ref<engine::Animator> animator;
};

}  // namespace battle
