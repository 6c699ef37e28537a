#pragma once

#include "core/behaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace menus {

/// One cell of the reward popup.
class itemRewardShop final : public core::Behaviour {
 public:
  static void describe(engine::Type<itemRewardShop>& type);
  static std::string GetString(float value);

  void Init(const engine::Sprite* spr, std::string_view name, float count);

 private:
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> nameItem, countText;
};

}  // namespace menus
