#pragma once

#include <GLES3/gl3.h>
#include <SDL_surface.h>

#include <memory>

#include "engine/render/atlas.hpp"

// For the renderer alone: this brings in OpenGL and SDL.
namespace engine {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Makes and binds a texture without pixels.
GLuint makeTexture(GLenum format, int width, int height, int levels);

/// Makes a texture of one size of an atlas page. What can't be read is logged, and left out.
GLuint loadTexture(const AtlasPage::Size& page);

}  // namespace engine
