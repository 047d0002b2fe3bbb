#pragma once

// The money display format of every grid and field that shows amounts; the separators are those of
// the user's locale.
inline constexpr const char* kParaBicimi = "#,###,##0.00";
