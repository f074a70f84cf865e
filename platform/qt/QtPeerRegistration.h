#pragma once
// The Qt peer of each control class; a class without one of its own gets its nearest
// ancestor's (the painted peer for plain controls).
class TPeerRegistry;

void RegisterQtPeers(TPeerRegistry& registry);
