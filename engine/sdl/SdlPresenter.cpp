#include "engine/sdl/SdlPresenter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Engine screens have y up; SDL's has y down.
SDL_FPoint Flip(Vec2 p, int screenHeight) { return {p.x, static_cast<float>(screenHeight) - p.y}; }

Rect Bounds(const Vec2 (&c)[4]) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// An upright quad (not turned, not mirrored) as an SDL rectangle (y down); none for any other.
std::optional<SDL_FRect> UprightRect(const Vec2 (&c)[4], int screenHeight) {
  if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return std::nullopt;
  if (c[1].x <= c[0].x || c[3].y <= c[0].y) return std::nullopt;
  return SDL_FRect{c[0].x, static_cast<float>(screenHeight) - c[3].y, c[1].x - c[0].x, c[3].y - c[0].y};
}

// The texels of a picture that a uv rectangle covers (uv.y counts from the picture's top, as the
// triangles of DrawQuad map it); none when it is empty or reaches outside the picture.
std::optional<SDL_Rect> UvPart(TextureCache::Size picture, const Rect& uv) {
  const int w = picture.width, h = picture.height;
  const int x0 = static_cast<int>(std::lround(uv.x * w)), x1 = static_cast<int>(std::lround((uv.x + uv.w) * w));
  const int y0 = static_cast<int>(std::lround(uv.y * h)), y1 = static_cast<int>(std::lround((uv.y + uv.h) * h));
  if (x0 < 0 || y0 < 0 || x1 > w || y1 > h || x1 <= x0 || y1 <= y0) return std::nullopt;
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Whether a command would draw the same picture as the one drawn before: the same in all but
// corners that moved less than kShownMovePixels.
bool LooksTheSame(const DrawCommand& a, const DrawCommand& b) {
  for (int i = 0; i < 4; ++i)
    if (std::abs(a.corners[i].x - b.corners[i].x) >= SdlPresenter::kShownMovePixels ||
        std::abs(a.corners[i].y - b.corners[i].y) >= SdlPresenter::kShownMovePixels)
      return false;
  return a.kind == b.kind && a.color == b.color && a.texture == b.texture && a.uv == b.uv && a.text == b.text &&
         a.style == b.style && a.clip == b.clip;
}

// A command's clip rectangle in SDL pixels (y down); none when it has no clip.
std::optional<SDL_Rect> ClipPixels(const std::optional<Rect>& clip, int screenHeight) {
  if (!clip) return std::nullopt;
  return SDL_Rect{static_cast<int>(std::floor(clip->x)),
                  static_cast<int>(std::floor(static_cast<float>(screenHeight) - clip->y - clip->h)),
                  static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
}

// The SDL pixels (y down) that cover a box of screen pixels, and one more all round: filtered
// edges of scaled pictures and triangles may reach into it.
SDL_Rect CoveringPixels(const Rect& box, int screenHeight) {
  const int x0 = static_cast<int>(std::floor(box.x)) - 1, x1 = static_cast<int>(std::ceil(box.x + box.w)) + 1;
  const float top = static_cast<float>(screenHeight) - box.y - box.h, bottom = static_cast<float>(screenHeight) - box.y;
  const int y0 = static_cast<int>(std::floor(top)) - 1, y1 = static_cast<int>(std::ceil(bottom)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{0, 0, 0, 0};
  return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{0, 0, 0, 0};
}

constexpr uint32_t kUnknownFormat = SDL_PIXELFORMAT_UNKNOWN;
constexpr uint32_t kPictureFormat = SDL_PIXELFORMAT_ARGB8888;  // of a picture drawn at a set resolution

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlPresenter::SdlPresenter(SDL_Renderer* renderer, const Resources& resources, SDL_Surface* screen)
    : _renderer(renderer),
      _textures(renderer, resources, IsSoftware(renderer)),
      _texts(renderer, resources),
      _software(IsSoftware(renderer)),
      _screen(screen),
      _screenFormat(screen != nullptr ? screen->format->format : kUnknownFormat) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  // The still picture is kept in the format of the pixels it is copied to: then blending into it
  // gives the very colours blending into the window gives.
  if (SDL_Window* window = _software ? SDL_RenderGetWindow(_renderer) : nullptr)
    if (const SDL_Surface* pixels = SDL_GetWindowSurface(window)) _screenFormat = pixels->format->format;
  _stillFormat = _software ? _screenFormat : kUnknownFormat;
}

SdlPresenter::~SdlPresenter() {
  if (_picture != nullptr) SDL_DestroyTexture(_picture);
  if (_still != nullptr) SDL_DestroyTexture(_still);
}

bool SdlPresenter::SetResolution(std::optional<SDL_Point> size) {
  SDL_Texture* picture = nullptr;
  if (size) {
    picture = SDL_CreateTexture(_renderer, kPictureFormat, SDL_TEXTUREACCESS_TARGET, size->x, size->y);
    if (picture == nullptr) {
      LogWarn("Window: cannot draw at {} x {}: {}", size->x, size->y, SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  }
  if (_picture != nullptr) SDL_DestroyTexture(_picture);
  _picture = picture;
  if (_still != nullptr) SDL_DestroyTexture(_still);
  _still = nullptr;
  _stillFormat = !_software ? kUnknownFormat : picture != nullptr ? kPictureFormat : _screenFormat;
  _invalid = true;
  return true;
}

void SdlPresenter::RequestScreenshot(std::filesystem::path file) {
  _screenshot = std::move(file);
  _screenshotSaved = false;
  _invalid = true;
}

bool SdlPresenter::LooksAsDrawn(const DrawList& list) const {
  if (list.Background() != _drawnBackground || list.Commands().size() != _drawn.size()) return false;
  for (size_t i = 0; i < _drawn.size(); ++i)
    if (!LooksTheSame(list.Commands()[i], _drawn[i])) return false;
  return true;
}

void SdlPresenter::Draw(Engine& engine) {
  const DrawList& list = engine.drawList;
  _drew = _invalid || (!list.Unchanged() && !LooksAsDrawn(list));
  if (!_drew) return;
  const int height = engine.screen.height;
  if (_picture != nullptr) SDL_SetRenderTarget(_renderer, _picture);  // its pixels keep the last picture too
  SDL_Rect screen{0, 0, 0, 0};
  SDL_GetRendererOutputSize(_renderer, &screen.w, &screen.h);
  const std::vector<DrawCommand>& commands = list.Commands();
  _next.clear();
  // A command repeated in its place keeps its footprint (a text's would be laid out again).
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& cmd = commands[i];
    const bool repeated = !_invalid && i < _drawn.size() && cmd == _drawn[i];
    _next.push_back({&cmd, repeated ? _drawnPixels[i] : Footprint(cmd, height, screen)});
  }
  // The software renderer draws into the window's own pixels, which keep the last picture, so
  // only the changed areas are drawn again. Other renderers draw each frame on a fresh buffer.
  const bool partial = _software && !_invalid && list.Background() == _drawnBackground;
  _invalid = false;
  _nextSteady.assign(commands.size(), 0);
  _nextStill.assign(commands.size(), 0);
  if (partial) {
    _drawnFootprints.clear();
    for (size_t i = 0; i < _drawn.size(); ++i) _drawnFootprints.push_back({&_drawn[i], _drawnPixels[i]});
    ChangedAreas(_drawnFootprints, _next, _areas, _repeats);
    MergeAreas(_areas, kMostAreas);
    size_t stillKept = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
      if (_repeats[i] < 0) continue;
      const auto was = static_cast<size_t>(_repeats[i]);
      _nextSteady[i] = _drawnSteady[was] + 1;
      _nextStill[i] = _drawnStill[was];
      stillKept += _drawnStill[was] != 0 ? 1 : 0;
    }
    UpdateStill(screen, list.Background(), height, stillKept);
  } else {
    _areas.assign(1, screen);
    _stillCount = 0;  // a full redraw starts the still picture anew
  }
  if (_stillCount == 0) std::fill(_nextStill.begin(), _nextStill.end(), 0);
  // Over the still picture, what moves and is tinted is blended straight into the screen's pixels.
  _direct = _stillCount > 0 && _picture == nullptr ? DirectScreen() : nullptr;
  for (SDL_Rect& area : _areas) {
    area = Intersection(area, screen);
    Redraw(area, _next, _stillCount > 0 ? Layers::OverStill : Layers::All, list.Background(), height);
  }
  _direct = nullptr;
  SDL_RenderSetClipRect(_renderer, nullptr);
  _drawn = commands;
  _drawnPixels.clear();
  for (const Footprinted& f : _next) _drawnPixels.push_back(f.pixels);
  _drawnSteady.swap(_nextSteady);
  _drawnStill.swap(_nextStill);
  _drawnBackground = list.Background();
  _texts.EndFrame();
  _textures.EndFrame();
  if (_screenshot) SaveScreenshot();
  _unshown = true;
  ++_framesDrawn;
  if (_stillCount > 0) ++_framesOverStill;
}

void SdlPresenter::UpdateStill(const SDL_Rect& screen, Color background, int screenHeight, size_t stillKept) {
  // The still picture serves while every command in it is repeated and still comes first.
  if (_stillCount > 0 && (stillKept != _stillCount || !StillComeFirst(_next, _nextStill))) _stillCount = 0;
  ++_framesSinceStill;
  if (_stillFormat == kUnknownFormat || _framesSinceStill < kSteadyFrames) return;
  // At most once in kSteadyFrames frames, more commands that settled are taken into it.
  _framesSinceStill = 0;
  if (MarkStill(_next, _nextSteady, kSteadyFrames, _stillCandidates) <= _stillCount) return;
  int w = 0, h = 0;
  if (_still != nullptr && (SDL_QueryTexture(_still, nullptr, nullptr, &w, &h) != 0 || w != screen.w || h != screen.h)) {
    SDL_DestroyTexture(_still);
    _still = nullptr;
  }
  if (_still == nullptr) {
    _still = SDL_CreateTexture(_renderer, _stillFormat, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h);
    if (_still == nullptr) {
      LogWarn("Window: no picture for what stays still: {}", SDL_GetError());
      _stillFormat = kUnknownFormat;
      return;
    }
    SDL_SetTextureBlendMode(_still, SDL_BLENDMODE_NONE);
  }
  _nextStill.swap(_stillCandidates);
  _stillCount = 0;
  for (char c : _nextStill) _stillCount += c != 0 ? 1 : 0;
  SDL_Texture* screenTarget = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, _still);
  Redraw(screen, _next, Layers::Still, background, screenHeight);
  SDL_SetRenderTarget(_renderer, screenTarget);
}

bool SdlPresenter::Show() {
  if (!_unshown) return false;
  _unshown = false;
  if (_picture != nullptr) {
    // The picture is stretched over the whole window.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _picture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    return true;
  }
  // The software renderer's present sends the whole window to the display; sending only the
  // drawn areas saves copying (and, on X without shared memory, writing) the rest.
  SDL_Window* window = _software ? SDL_RenderGetWindow(_renderer) : nullptr;
  if (window != nullptr && SDL_RenderFlush(_renderer) == 0 &&
      SDL_UpdateWindowSurfaceRects(window, _areas.data(), static_cast<int>(_areas.size())) == 0)
    return true;
  SDL_RenderPresent(_renderer);
  return true;
}

void SdlPresenter::Redraw(const SDL_Rect& area, std::span<const Footprinted> commands, Layers layers,
                          Color background, int screenHeight) {
  if (SDL_RectEmpty(&area)) return;
  _pixelsDrawn += layers == Layers::Still ? 0 : static_cast<uint64_t>(area.w) * static_cast<uint64_t>(area.h);
  SDL_RenderSetClipRect(_renderer, &area);
  if (layers == Layers::OverStill) {
    SDL_RenderCopy(_renderer, _still, &area, &area);
  } else {
    const SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, 255);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, &area);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  }
  for (size_t i = 0; i < commands.size(); ++i) {
    const Footprinted& f = commands[i];
    if (layers != Layers::All && (_nextStill[i] != 0) != (layers == Layers::Still)) continue;
    if (!SDL_HasIntersection(&f.pixels, &area)) continue;
    const DrawCommand& cmd = *f.command;
    const std::optional<SDL_Rect> clip = ClipPixels(cmd.clip, screenHeight);
    const SDL_Rect shown = clip ? Intersection(*clip, area) : area;
    SDL_RenderSetClipRect(_renderer, &shown);
    if (cmd.kind == DrawCommand::Kind::Quad)
      DrawQuad(cmd, screenHeight);
    else
      DrawText(cmd, screenHeight);
  }
}

SDL_Rect SdlPresenter::Footprint(const DrawCommand& cmd, int screenHeight, const SDL_Rect& screen) {
  SDL_Rect pixels{0, 0, 0, 0};
  if (cmd.kind == DrawCommand::Kind::Quad) {
    pixels = CoveringPixels(Bounds(cmd.corners), screenHeight);
  } else {
    const TextBlits text = LayOutText(cmd, screenHeight);
    for (int i = 0; i < text.count; ++i) SDL_UnionRect(&pixels, &text.blits[i].to, &pixels);
  }
  if (const std::optional<SDL_Rect> clip = ClipPixels(cmd.clip, screenHeight)) pixels = Intersection(pixels, *clip);
  return Intersection(pixels, screen);
}

std::optional<SDL_Rect> SdlPresenter::PartOnScreen(TextureCache::Size picture, SDL_Rect& pixels) const {
  if (pixels.w <= TextureCache::kLargestBake && pixels.h <= TextureCache::kLargestBake) return std::nullopt;
  // A quad larger than a bake (a background many screens wide) bakes only the part on screen,
  // to the nearest pixel of its picture.
  SDL_Rect screen{0, 0, 0, 0}, visible;
  SDL_GetRendererOutputSize(_renderer, &screen.w, &screen.h);
  const int w = picture.width, h = picture.height;
  if (!SDL_IntersectRect(&pixels, &screen, &visible)) return std::nullopt;
  const double kx = static_cast<double>(w) / pixels.w, ky = static_cast<double>(h) / pixels.h;
  const int x0 = static_cast<int>(std::floor((visible.x - pixels.x) * kx));
  const int y0 = static_cast<int>(std::floor((visible.y - pixels.y) * ky));
  const int x1 = static_cast<int>(std::ceil((visible.x + visible.w - pixels.x) * kx));
  const int y1 = static_cast<int>(std::ceil((visible.y + visible.h - pixels.y) * ky));
  pixels = visible;
  return SDL_Rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

void SdlPresenter::DrawQuad(const DrawCommand& cmd, int screenHeight) {
  // In software a picture is only turned into a texture when it is not baked.
  std::optional<TextureCache::Size> picture;
  if (!cmd.texture.empty() && !(picture = _textures.SizeOf(cmd.texture))) return;
  const SDL_Color color = ToSdl(cmd.color);
  const Rect& uv = cmd.uv;
  // Upright quads are filled as rectangles, and in software copied one to one from a picture
  // baked at their size: there both are many times cheaper than two textured triangles.
  if (const std::optional<SDL_FRect> dst = UprightRect(cmd.corners, screenHeight)) {
    if (!picture) {
      SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(_renderer, &*dst);
      return;
    }
    // Edges are rounded, not sizes: the pieces of a sliced box then meet without a gap.
    const int left = static_cast<int>(std::lround(dst->x)), top = static_cast<int>(std::lround(dst->y));
    SDL_Rect pixels{left, top, static_cast<int>(std::lround(dst->x + dst->w)) - left,
                    static_cast<int>(std::lround(dst->y + dst->h)) - top};
    // A part of a picture (the pieces of a sliced box) is baked from the texels its uv covers.
    const bool whole = uv == Rect{0, 0, 1, 1};
    const std::optional<SDL_Rect> part = whole ? PartOnScreen(*picture, pixels) : UvPart(*picture, uv);
    TextureCache::Bake* baked =
        _software && (whole || part) ? _textures.GetBaked(cmd.texture, pixels.w, pixels.h, part ? &*part : nullptr)
                                     : nullptr;
    if (baked != nullptr) {
      // An opaque picture drawn at full strength is copied without blending, many times cheaper.
      const bool copy = baked->opaque && color.a == 255;
      // Blending a wholly transparent pixel leaves it as it was: only the visible box is drawn
      // (tinted or faded blending costs tens of times a plain copy per pixel).
      const SDL_Rect from{baked->visibleX, baked->visibleY, baked->visibleW, baked->visibleH};
      const SDL_Rect to{pixels.x + from.x, pixels.y + from.y, from.w, from.h};
      if (SDL_RectEmpty(&from)) return;
      // A tinted or faded picture (an item's shadow, goods in a back layer) is blended from its
      // tinted pixels where the screen's can be written: the same pixels at a fraction of the cost.
      const bool tinted = (color.r & color.g & color.b & color.a) != 255;
      if (tinted && !copy && _direct != nullptr) {
        const uint32_t rgba = static_cast<uint32_t>(color.r) << 24 | static_cast<uint32_t>(color.g) << 16 |
                              static_cast<uint32_t>(color.b) << 8 | color.a;
        if (const std::vector<uint32_t>& pixelsTinted = _textures.Tinted(*baked, rgba); !pixelsTinted.empty()) {
          BlendTinted(pixelsTinted, pixels.w, from, to);
          return;
        }
      }
      SDL_SetTextureColorMod(baked->texture, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(baked->texture, color.a);
      SDL_SetTextureBlendMode(baked->texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(_renderer, baked->texture, &from, &to);
      return;
    }
  }
  SDL_Texture* texture = picture ? _textures.Get(cmd.texture) : nullptr;
  if (picture && texture == nullptr) return;
  const SDL_FPoint tex[4] = {{uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}, {uv.x + uv.w, uv.y}, {uv.x, uv.y}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {Flip(cmd.corners[i], screenHeight), color, tex[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_renderer, texture, v, 4, indices, 6);
}

SDL_Surface* SdlPresenter::DirectScreen() const {
  if (!_software) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(_renderer);
  SDL_Surface* screen = window != nullptr ? SDL_GetWindowSurface(window) : _screen;
  const bool writable = screen != nullptr && screen->format->format == SDL_PIXELFORMAT_XRGB8888 &&
                        !SDL_MUSTLOCK(screen) && SDL_GetRenderTarget(_renderer) == nullptr;
  return writable ? screen : nullptr;
}

void SdlPresenter::BlendTinted(const std::vector<uint32_t>& tinted, int width, const SDL_Rect& from,
                               const SDL_Rect& to) {
  SDL_Rect clip{0, 0, _direct->w, _direct->h}, shown;
  if (SDL_RenderIsClipEnabled(_renderer)) {
    SDL_Rect set;
    SDL_RenderGetClipRect(_renderer, &set);
    clip = Intersection(clip, set);
  }
  if (!SDL_IntersectRect(&to, &clip, &shown)) return;
  SDL_RenderFlush(_renderer);  // what SDL was asked to draw before lies under this
  const int dx = from.x - to.x, dy = from.y - to.y;
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    const uint32_t* in = tinted.data() + static_cast<size_t>(y + dy) * static_cast<size_t>(width) + dx;
    auto* out = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(_direct->pixels) + y * _direct->pitch);
    for (int x = shown.x; x < shown.x + shown.w; ++x) {
      const uint32_t p = in[x], keep = p >> 24;
      if (keep == 255) continue;  // wholly transparent
      const uint32_t q = out[x];
      const uint32_t r = ((p >> 16) & 0xFF) + keep * ((q >> 16) & 0xFF) / 255;
      const uint32_t g = ((p >> 8) & 0xFF) + keep * ((q >> 8) & 0xFF) / 255;
      const uint32_t b = (p & 0xFF) + keep * (q & 0xFF) / 255;
      out[x] = r << 16 | g << 8 | b;
    }
  }
}

SdlPresenter::TextBlits SdlPresenter::LayOutText(const DrawCommand& cmd, int screenHeight) {
  TextBlits out;
  const TextStyle& style = cmd.style;
  const int size = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
  const TextCache::Line& line = _texts.Get(style.font, size, 0, cmd.text);
  if (line.texture == nullptr) return out;
  const Rect box = Bounds(cmd.corners);
  float x = box.x;
  if (style.align == TextAlign::Center) x = box.x + (box.w - static_cast<float>(line.width)) / 2;
  if (style.align == TextAlign::Right) x = box.x + box.w - static_cast<float>(line.width);
  const float top = static_cast<float>(screenHeight) - (box.y + box.h / 2) - static_cast<float>(line.height) / 2;
  auto add = [&](const TextCache::Line& l, float dx, float dy, Color c) {
    out.blits[out.count++] = {
        l.texture,
        {static_cast<int>(std::lround(x + dx)), static_cast<int>(std::lround(top + dy)), l.width, l.height},
        {l.visibleX, l.visibleY, l.visibleW, l.visibleH},
        c};
  };
  if (style.shadowColor.a > 0) add(line, style.shadowOffset.x, -style.shadowOffset.y, style.shadowColor);
  if (style.outlinePixels > 0) {
    const TextCache::Line& stroke = _texts.Get(style.font, size, style.outlinePixels, cmd.text);
    const float o = static_cast<float>(style.outlinePixels);
    if (stroke.texture != nullptr) add(stroke, -o, -o, style.outlineColor);
  }
  add(line, 0, 0, cmd.color);
  return out;
}

void SdlPresenter::DrawText(const DrawCommand& cmd, int screenHeight) {
  const TextBlits text = LayOutText(cmd, screenHeight);
  for (int i = 0; i < text.count; ++i) {
    const TextBlits::Blit& b = text.blits[i];
    const SDL_Color col = ToSdl(b.color);
    SDL_SetTextureColorMod(b.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(b.texture, col.a);
    // A text's colour is a tint, whose blending costs tens of times a plain copy per pixel: the
    // wholly transparent margins, which blending would leave as they are, are not drawn.
    const SDL_Rect to{b.to.x + b.visible.x, b.to.y + b.visible.y, b.visible.w, b.visible.h};
    if (!SDL_RectEmpty(&to)) SDL_RenderCopy(_renderer, b.texture, &b.visible, &to);
  }
}

void SdlPresenter::SaveScreenshot() {
  const std::filesystem::path file = *_screenshot;
  _screenshot.reset();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) {
    LogError("Screenshot: no memory for {} x {}", w, h);
    return;
  }
  _screenshotSaved =
      SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
      IMG_SavePNG(surface, file.c_str()) == 0;
  if (_screenshotSaved)
    LogInfo("Screenshot saved to {}", file.string());
  else
    LogError("Screenshot: cannot save '{}': {}", file.string(), SDL_GetError());
  SDL_FreeSurface(surface);
}

}  // namespace engine
