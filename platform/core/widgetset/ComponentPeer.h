#pragma once
// The common root of every native peer, so that one registry can make the peers of
// controls and of non-visual components (timers, tray icons) alike.
class IComponentPeer {
public:
    virtual ~IComponentPeer() = default;
};
