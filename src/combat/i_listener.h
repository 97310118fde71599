// IListener: what reacts to the battle's events. GameManager broadcasts the first five;
// IOnRespawn, IOnStopMovingOn and IOnStopMovingOff belong to the interface and are implemented by
// listeners, but nothing broadcasts them yet.
#pragma once

namespace rampart {

class IListener {
 public:
  virtual ~IListener() = default;
  virtual void IPlay() = 0;
  virtual void ISuccess() = 0;
  virtual void IPause() = 0;
  virtual void IUnPause() = 0;
  virtual void IGameOver() = 0;
  virtual void IOnRespawn() = 0;
  virtual void IOnStopMovingOn() = 0;
  virtual void IOnStopMovingOff() = 0;
};

}  // namespace rampart
