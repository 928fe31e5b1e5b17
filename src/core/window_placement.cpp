#include "core/window_placement.h"

#include <algorithm>
#include <utility>

namespace zelk {

namespace {
// Start and length along one side: onto [low, low + room), shrunk to the
// room but not below the minimum.
void FitSpan(int& start, int& length, int low, int room, int minimum) {
    length = std::max(std::min(length, room), minimum);
    if (length >= room) {
        start = low;
        return;
    }
    start = std::clamp(start, low, low + room - length);
}
} // namespace

bool Contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

Box FitInside(Box window, const Box& available, int minimumWidth, int minimumHeight) {
    FitSpan(window.x, window.width, available.x, available.width, minimumWidth);
    FitSpan(window.y, window.height, available.y, available.height, minimumHeight);
    return window;
}

Box PlaceBesideMenu(const Box& menu, int width, int height, const Box& available,
                    const std::vector<Box>& open, int minimumWidth, int minimumHeight) {
    const Box first =
        FitInside(Box{menu.x, menu.y, width, height}, available, minimumWidth, minimumHeight);
    // The cascade runs away from the menu: rightwards from its right side or
    // from the free area's left edge, leftwards otherwise.
    Box base = first;
    int stepX = kCascadeStep;
    if (menu.right() + first.width <= available.right()) {
        base.x = menu.right();
    } else if (menu.x - first.width >= available.x) {
        base.x = menu.x - first.width;
        stepX = -kCascadeStep;
    } else if (available.right() - menu.right() >= menu.x - available.x) {
        base.x = available.right() - first.width;
        stepX = -kCascadeStep;
    } else {
        base.x = available.x;
    }

    // Room to step into, along each side, before the window would leave the
    // free area.
    const int roomDown = std::max(0, available.bottom() - base.bottom());
    const int roomAcross =
        std::max(0, stepX > 0 ? available.right() - base.right() : base.x - available.x);
    const int diagonalRoom = std::min(roomDown, roomAcross);
    const int room = std::max(roomDown, roomAcross);

    // A place of the cascade, offset down and away from the menu; a side with
    // less room stops at its end while the other goes on.
    const auto placeAt = [&](int offset) {
        Box place = base;
        const int across = std::min(offset, roomAcross);
        place.x += stepX > 0 ? across : -across;
        place.y += std::min(offset, roomDown);
        return FitInside(place, available, minimumWidth, minimumHeight);
    };
    // Windows of one cascade line up by the corner nearest the menu: the
    // top left going rightwards, the top right going leftwards, so that
    // windows of different sizes still take one place each; a window with
    // the same top left corner takes the place too.
    const auto corner = [stepX](const Box& box) {
        return std::pair{stepX > 0 ? box.x : box.right(), box.y};
    };
    const auto taken = [&](const Box& place) {
        return std::any_of(open.begin(), open.end(), [&](const Box& window) {
            return corner(window) == corner(place) || (window.x == place.x && window.y == place.y);
        });
    };

    // The offsets in the order they are tried: whole steps diagonally while
    // both sides have room, then half a step off them; then every round of
    // finer offsets (a quarter step, an eighth, ...) along whichever side
    // still has room, so a new window finds a place of its own as long as
    // the free area leaves one.
    std::vector<int> offsets;
    const auto addRound = [&](int first, int limit) {
        for (int offset = first; offset <= limit; offset += kCascadeStep)
            if (std::find(offsets.begin(), offsets.end(), offset) == offsets.end())
                offsets.push_back(offset);
    };
    addRound(0, diagonalRoom);
    if (diagonalRoom >= kCascadeStep / 2)
        addRound(kCascadeStep / 2, diagonalRoom);
    for (int fraction = kCascadeStep; fraction >= 1; fraction /= 2)
        for (int first = 0; first < kCascadeStep; first += fraction)
            addRound(first, room);

    for (const int offset : offsets) {
        const Box place = placeAt(offset);
        if (!taken(place))
            return place;
    }
    // More windows than places: the cascade starts over.
    return placeAt(offsets[open.size() % offsets.size()]);
}

} // namespace zelk
