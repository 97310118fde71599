// ShopMenuPopupUI: marks the node of the shop's popup (the shop as the main menu opens it). It
// has no behaviour of its own; the menu finds the shop by it.
#pragma once

#include "platform/core/script.h"

namespace rampart {

class ShopMenuPopupUI : public Script {};

}  // namespace rampart
