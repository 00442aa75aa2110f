#pragma once
// The columns of the NF-e record's tables and the NF-e document model member each one holds: one
// descriptor table per table, {column, type letter, model member}, that both copies walk (the note
// into the document before its XML is written, a read document back into a note). The type letters
// are t text, i integer, n decimal number, d date, h time of day, e enumeration identifier, l a list
// one entry a line, c postal code.
//
// The copies themselves: NfeParaDoda reads the note's row and its sub-rows into a document and
// raises on any failure (the caller then drops the half-filled document); DodaParaNfe writes the
// document's single groups through a callback into the note's row and replaces the note's sub-rows
// in one transaction.
//
// User-interface thread only.
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace platform::data {
class TField;
} // namespace platform::data

namespace doda {
class TNFe;
class TDetCollectionItem;
class TNFrefCollectionItem;
class TVolCollectionItem;
class TpagCollectionItem;
class TDupCollectionItem;
class TReboqueCollectionItem;
class TCredPresumidoCollectionItem;
class TArmaCollectionItem;
class TDICollectionItem;
class TAdiCollectionItem;
class TdetExportCollectionItem;
class TRastroCollectionItem;
class TorigCombCollectionItem;
} // namespace doda

namespace ordavo {

class TCaseManager;

namespace nfemapa {

// The columns of one row, by name.
class TNfeLinha {
public:
    virtual ~TNfeLinha() = default;
    // The column, or none when the row has none of that name.
    virtual const platform::data::TField* Campo(const QString& nome) const = 0;
};

// One mapped column.
template <class R>
struct TNfeColuna {
    const char* Nome;
    char Tipo;
    // Copies the column into the document; none for a column that another column's entry reads
    // (the time of a date and time pair) or that is never read.
    void (*Ler)(const TNfeLinha& linha, const platform::data::TField& campo, R& r);
    // The value the column takes from the document: a null QVariant stores NULL, nullopt leaves the
    // column as it is.
    std::optional<QVariant> (*Valor)(const R& r);
};

template <class R>
using TNfeTabela = std::vector<TNfeColuna<R>>;

const TNfeTabela<doda::TNFe>& TabelaNfe();
const TNfeTabela<doda::TNFrefCollectionItem>& TabelaRef();
const TNfeTabela<doda::TVolCollectionItem>& TabelaVol();
const TNfeTabela<doda::TpagCollectionItem>& TabelaPag();
const TNfeTabela<doda::TDupCollectionItem>& TabelaDup();
const TNfeTabela<doda::TReboqueCollectionItem>& TabelaReboque();
const TNfeTabela<doda::TDetCollectionItem>& TabelaDet();
const TNfeTabela<doda::TCredPresumidoCollectionItem>& TabelaDetGCred();
const TNfeTabela<doda::TArmaCollectionItem>& TabelaDetArma();
const TNfeTabela<doda::TDICollectionItem>& TabelaDetDi();
const TNfeTabela<doda::TAdiCollectionItem>& TabelaDetDiAdi();
const TNfeTabela<doda::TdetExportCollectionItem>& TabelaDetExport();
const TNfeTabela<doda::TRastroCollectionItem>& TabelaDetRastro();
const TNfeTabela<doda::TorigCombCollectionItem>& TabelaDetOrigComb();

// A sub-record table: its name, key column, link column to its parent and the columns its rows are
// read in order of.
struct TNfeSubTabela {
    const char* Tabela;
    const char* Chave;
    const char* Vinculo;
    const char* Ordem;
};

extern const TNfeSubTabela kRef, kVol, kPag, kDup, kReboque, kDet, kDetGCred, kDetArma, kDetDi, kDetDiAdi,
    kDetExport, kDetRastro, kDetOrigComb;

// The note's row (`linha`) with the key `chave` and its sub-rows, read through `manager`, into
// `nfe`. Raises on the first failure: a missing column, a failing query, a wrong value.
void NfeParaDoda(TCaseManager& manager, const TNfeLinha& linha, const QString& chave, doda::TNFe& nfe);

// The document's single groups into the note's row, one `gravar` call per column the document
// gives a value for, then the note's sub-rows (and the children of its former items) replaced by
// the document's lists, in one transaction that is rolled back on any failure. Raises the failure.
void DodaParaNfe(TCaseManager& manager, const doda::TNFe& nfe, const QString& chave,
                 const std::function<void(const QString& coluna, const QVariant& valor)>& gravar);

// The lines of a list column: CR LF, LF and CR end a line; kept as they stand.
QStringList LinhasLista(const QString& texto);

// The database column of a column of the layout's naming rule. Firebird 3 keeps names of at most
// 31 characters: a longer name keeps its first 22 characters, "_" and the eight hexadecimal
// digits of the CRC-32 of the whole name (the structure generator makes the same names and checks
// that they are unique). Every name of this record goes through here before it reaches the
// database or a screen definition.
QString NfeColunaFisica(const QString& nome);

} // namespace nfemapa
} // namespace ordavo
