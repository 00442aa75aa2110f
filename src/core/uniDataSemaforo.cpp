#include "core/uniDataSemaforo.h"

#include "core/libApplication.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/liblog.h"
#include "platform/data/SQLQuery.h"
#include "platform/base/traced.h"

namespace ordavo {

namespace {

const QString kTaken = QStringLiteral("itemNao");
const QString kFree = QStringLiteral("itemSim");
// The width of SEMAFORO.SEM_ID, in characters.
constexpr qsizetype kNameLimit = 100;

// Firebird's answers to a station that lost the race for the same row: a duplicate key (both
// inserted the missing flag) or a concurrent update (both took the free one).
bool LostTheRace(const platform::data::ESQLError& e)
{
    switch (e.ErrorCode()) {
    case 335544665: // unique key violation
    case 335544349: // duplicate value in a unique index
    case 335544336: // deadlock / update conflict
    case 335544345: // lock conflict
    case 335544451: // update conflict with a concurrent update
        return true;
    default:
        return false;
    }
}

// A name the table cannot hold would be cut (or refused) by the server, so that two flags could
// share a row or a test could read a flag that was never stored: refused here.
void CheckName(const QString& name)
{
    if (name.toUcs4().size() > kNameLimit)
        throw platform::Exception(QStringLiteral("O nome do semáforo \"%1\" passa do limite de %2 caracteres")
                                      .arg(name)
                                      .arg(kNameLimit));
}

// Reads the flag; a failing query raises (a flag that could not be read is not free).
bool IsFree(TOvAbstractManager* manager, const QString& name)
{
    std::unique_ptr<platform::data::TSQLQuery> query =
        manager->CreateQuery(QStringLiteral("SELECT SEM_LIBERADO FROM SEMAFORO WHERE SEM_ID = ") + DBQuotedStr(name), false, true);
    if (!query) throw platform::Exception(QStringLiteral("Nenhuma conexão com o banco de dados!"));
    query->Open();
    const bool free = query->IsEmpty() || query->Fields()[0].AsString() != kTaken;
    query->Close();
    return free;
}

// Takes the flag in one statement: a missing row is inserted taken, a free row becomes taken, a
// taken row is left alone. A station that lost the race to a concurrent take gets a key or update
// conflict, which only means "taken"; any other error is raised.
bool Take(TOvAbstractManager* manager, const QString& name)
{
    auto* zeos = dynamic_cast<TOvZeosManager*>(manager);
    if (!zeos || !zeos->Connection()) throw platform::Exception(QStringLiteral("Nenhuma conexão com o banco de dados!"));
    const QString sql =
        QStringLiteral("MERGE INTO SEMAFORO S USING (SELECT CAST(") + DBQuotedStr(name) +
        QStringLiteral(" AS VARCHAR(100)) AS ID FROM RDB$DATABASE) X ON S.SEM_ID = X.ID"
                       " WHEN MATCHED AND S.SEM_LIBERADO IS DISTINCT FROM ") + DBQuotedStr(kTaken) +
        QStringLiteral(" THEN UPDATE SET S.SEM_LIBERADO = ") + DBQuotedStr(kTaken) +
        QStringLiteral(" WHEN NOT MATCHED THEN INSERT (SEM_ID, SEM_LIBERADO) VALUES (X.ID, ") + DBQuotedStr(kTaken) +
        QStringLiteral(")");
    try {
        return zeos->Connection()->ExecuteDirect(sql) == 1;
    } catch (const platform::data::ESQLError& e) {
        if (e.ConnectionLost() || !LostTheRace(e)) throw;
        return false;
    }
}

} // namespace

bool Semaforo(TOvAbstractManager* manager, const QString& name, int mode, int seconds)
{
    return platform::traced(false, [&] {
        if (!manager) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
        CheckName(name);
        switch (mode) {
        case 0: {
            if (IsFree(manager, name)) return true;
            for (int steps = seconds * 2; steps > 0; --steps) {
                AppWait(500);
                if (IsFree(manager, name)) return true;
            }
            return false;
        }
        case 1:
            return Take(manager, name);
        case 2:
            if (!manager->ExecuteSQL(QStringLiteral("UPDATE OR INSERT INTO SEMAFORO (SEM_ID, SEM_LIBERADO) VALUES (") +
                                     DBQuotedStr(name) + QStringLiteral(", ") + DBQuotedStr(kFree) + u')'))
                return false;
            return true;
        default:
            return false;
        }
    });
}

bool Semaforo(const QString& name, int mode, int seconds)
{
    return Semaforo(DBMainManager(), name, mode, seconds);
}

} // namespace ordavo
