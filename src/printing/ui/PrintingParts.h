#pragma once
// What the printing plugs into every pool window: page setup, the print choice sheet and the
// bracket print job, and the reset of the page setup when a window reads or starts a pool.

struct PoolWindowParts;

namespace PrintingParts {

void install(PoolWindowParts& parts);

} // namespace PrintingParts
