#pragma once
// Reader of OFX and OFC bank statements (SGML or XML form): the account fields and the list of
// statement entries the cash book imports.
#include "platform/base/Currency.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace doda {

// One statement entry.
class TOFXItem {
public:
    QString TransType;
    // "C" credit, "D" debit, "O" other (resolved by the amount's sign once the amount is read).
    QString MovType;
    QDate MovDate;
    platform::Currency Value;
    QString ID;
    QString Document;
    QString Description;
    QString Name;
    QString RefNum;
};

class TDODaOFX {
public:
    TDODaOFX() = default;
    TDODaOFX(const TDODaOFX&) = delete;
    TDODaOFX& operator=(const TDODaOFX&) = delete;

    QString FileOFX;

    QString BankID;
    QString BranchID;
    QString AccountID;
    QString AccountType;
    QString BankName;
    // Statement period in the short date format.
    QString DateStart;
    QString DateEnd;
    // The last LEDGER or BALAMT value, as written.
    QString FinalBalance;

    // Reads FileOFX. True when the text holds an <OFX> or <OFC> tag. Raises EDODaBoleto for a
    // missing file, a file over TamanhoMaximoArquivo bytes (refused unread) or an entry that
    // never ends, platform::Exception for a value that is not a number or a date.
    bool Import();
    static constexpr qint64 TamanhoMaximoArquivo = 64 * 1024 * 1024;

    int Count() const { return static_cast<int>(FItems.size()); }
    TOFXItem& Get(int Index) const { return *FItems.at(static_cast<std::size_t>(Index)); }
    TOFXItem& Add();
    void Delete(int Index);
    void Clear();

private:
    std::vector<std::unique_ptr<TOFXItem>> FItems;
};

} // namespace doda
