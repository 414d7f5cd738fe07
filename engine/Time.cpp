/*
 * Cleans the scale and the frame length, then advances both clocks, so neither runs backwards.
 */
#include "engine/Time.h"

#include <cmath>

namespace engine
{

void Time::SetTimeScale(double scale)
{
    _timeScale = std::isfinite(scale) && scale > 0.0 ? scale : 0.0;
}

void Time::Advance(double realDeltaSeconds)
{
    const double real =
        std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0 ? realDeltaSeconds : 0.0;
    ++_frameCount;
    _unscaledDeltaTime = real;
    _realTime += real;
    // At scale 0.5, a frame of 0.02 s adds 0.01 s.
    _deltaTime = real * _timeScale;
    _gameTime += _deltaTime;
}

} // namespace engine
