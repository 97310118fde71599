// IListener: what reacts to the battle's events. GameManager broadcasts the first five;
// IOnRespawn, IOnStopMovingOn and IOnStopMovingOff belong to the interface and are implemented by
// listeners, but nothing broadcasts them yet. Every operation does nothing unless overridden, so
// a listener names only the events it reacts to.
#pragma once

namespace rampart {

class IListener {
 public:
  virtual ~IListener() = default;
  virtual void IPlay() {}
  virtual void ISuccess() {}
  virtual void IPause() {}
  virtual void IUnPause() {}
  virtual void IGameOver() {}
  virtual void IOnRespawn() {}
  virtual void IOnStopMovingOn() {}
  virtual void IOnStopMovingOff() {}
};

}  // namespace rampart
