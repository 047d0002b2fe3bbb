#pragma once
class TGridView;

// The look the two document dialogs share: the kit's common view options on a light,
// VS2010-like skin (pale blue headers and lines, a soft selection).
void EvrakIzgarasiGorunumu(TGridView* izgara);
