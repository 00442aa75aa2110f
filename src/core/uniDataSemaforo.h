#pragma once
// Named go/no-go flags shared by the stations in the table SEMAFORO (SEM_ID the flag's name,
// SEM_LIBERADO "itemSim" free or "itemNao" taken; a flag without a row is free), so that an
// operation that must not run twice at the same time keeps the other stations out.
#include <QString>

namespace ordavo {

class TOvAbstractManager;

// Mode 0, test: true when the flag is free, waiting in steps of 500 ms for at most `seconds` while
// it is taken (0 seconds: one test). Mode 1, take: true when this call took the flag; taking is
// one atomic statement, so of two stations racing for a free flag exactly one gets true (a taken
// flag gives false). Mode 2, release: true. Any other mode, or an error: false (reported; a flag
// that could not be read or taken is never answered as free or as lost to another station). A
// name longer than SEM_ID's 100 characters is such an error.
// Works on the data module's main manager (DBMainManager).
bool Semaforo(const QString& name, int mode, int seconds = 0);
// The same on a given manager.
bool Semaforo(TOvAbstractManager* manager, const QString& name, int mode, int seconds = 0);

} // namespace ordavo
