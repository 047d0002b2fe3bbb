#pragma once
#include "SutunTanimi.h"

#include <vector>

// The designed columns of the order line grids, in their order.
namespace SiparisSutunlari {

// The order detail ("Sipariş Ayrıntısı"); with the default columns the weights add up to 22.
const std::vector<SutunTanimi>& Ayrinti();
// The open balances: the detail's columns with "İlk Fiyat", the OEM columns in the order 1, 3, 2, 4
// and the balance columns after "Kalan Bakiye" (default weights 23).
const std::vector<SutunTanimi>& Bakiye();
// The order movements ("Sipariş Hareketleri"); its columns share the grid's width.
const std::vector<SutunTanimi>& Hareket();

} // namespace SiparisSutunlari
