#pragma once

#include <QString>
#include <span>

// One item of the main menu. The names are protocol: the server grants items
// by these names, one per permission line.
struct MenuEntry {
    const char16_t* parent; // name of the submenu holding the item, empty at the top
    const char16_t* name;
    const char16_t* caption; // "-" for a separator
    bool submenu;
};

// Every item, in menu order, parents before their items.
std::span<const MenuEntry> menuTable();
