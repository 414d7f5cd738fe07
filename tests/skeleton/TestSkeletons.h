#pragma once

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonLibrary.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing
{

// A small figure: an arm on a body, a hand at the arm's end and an eye that can close. "wave"
// turns the arm a quarter turn over one second and ticks at 0.25 s; "rest" lasts half a
// second; "blink" closes the eye from 0.2 s; "nod" keys the body only; "face" tilts the arm
// on a second track.
inline const char* const FIGURE_JSON = R"({
  "name": "figure",
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 10},
    {"name": "arm", "parent": "body", "x": 20}
  ],
  "slots": [
    {"name": "torso", "bone": "body", "attachment": "torso"},
    {"name": "hand", "bone": "arm", "attachment": "hand", "color": "ff8000"},
    {"name": "eye", "bone": "body", "attachment": "open"}
  ],
  "skins": {
    "default": {
      "torso": {"torso": {"sprite": "torso"}},
      "hand": {"hand": {"sprite": "hand", "x": 10}},
      "eye": {"open": {"sprite": "eye-open"}, "closed": {"sprite": "eye-closed"}}
    },
    "red": {
      "torso": {"torso": {"sprite": "torso-red"}}
    }
  },
  "events": {"tick": {"int": 3}, "done": {}},
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "events": [{"time": 0.25, "name": "tick"}]
    },
    "rest": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 0}]}},
      "events": [{"time": 0.5, "name": "done"}]
    },
    "blink": {
      "slots": {"eye": {"attachment": [{"time": 0.2, "name": "closed"}, {"time": 0.4, "name": "open"}]}}
    },
    "nod": {
      "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": -10}]}}
    },
    "face": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 40}, {"time": 1, "angle": 40}]}}
    }
  }
})";

inline std::shared_ptr<const SkeletonData> FigureData()
{
    return SkeletonData::Parse(FIGURE_JSON, "figure");
}

// Plain 10x10 squares for every sprite the figure draws, each in its own colour.
inline std::shared_ptr<SkeletonAtlas> FigureAtlas()
{
    auto atlas = std::make_shared<SkeletonAtlas>();
    const std::vector<std::pair<std::string, Color>> sprites = {{"torso", {0.5f, 0.5f, 0.5f, 1.0f}},
                                                                {"torso-red", {1, 0, 0, 1}},
                                                                {"hand", {1, 1, 1, 1}},
                                                                {"eye-open", {1, 1, 1, 1}},
                                                                {"eye-closed", {0, 0, 0, 1}}};
    for (const auto& [name, color] : sprites)
    {
        const Texture& texture = atlas->KeepTexture(Texture::Solid(10, 10, color, name));
        atlas->Add(name, Sprite::FromTexture(texture, name));
    }
    return atlas;
}

inline SkeletonAsset FigureAsset()
{
    return {FigureData(), FigureAtlas()};
}

// Collects the errors logged while it lives, and keeps the console quiet.
class ErrorCapture
{
public:
    ErrorCapture()
    {
        Log::SetConsoleEnabled(false);
        _token = Log::Received().Subscribe(
            [this](LogLevel level, const std::string& line)
            {
                if (level == LogLevel::Error)
                {
                    _errors.push_back(line);
                }
            });
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    ~ErrorCapture()
    {
        Log::Received().Unsubscribe(_token);
        Log::SetConsoleEnabled(true);
    }

    const std::vector<std::string>& Errors() const { return _errors; }
    bool Mentions(const std::string& text) const
    {
        for (const std::string& line : _errors)
        {
            if (line.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

private:
    EventToken _token;
    std::vector<std::string> _errors;
};

} // namespace engine::testing
