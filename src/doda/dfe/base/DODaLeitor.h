#pragma once
// The tag-by-tag XML reader of the older document layouts: it cuts a group out of the document
// (or out of the group cut before, level by level) by text search and reads simple fields and
// attributes from the group cut last, converting each field by its type.
#include "doda/dfe/base/DODaXmlBase.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace doda {

class TLeitor {
public:
    TLeitor();

    QString Arquivo;
    QString Grupo;
    // Decimal fields hold digits with implied decimals.
    bool FloatIsIntString = false;

    // Slot 0: the whole document; slot n: the group cut last at level n.
    const QStringList& Grupos() const { return FGrupos; }

    // Loads the file (lines joined with line breaks); raises EDODaException when unreadable.
    bool CarregarArquivo(const QString& caminho);
    // The item-th group (from 1) between the start tag and the end tag (empty = the start tag)
    // at the level (1 to 10; others raise EDODaException).
    QString ExtrairGrupo(int nivel, const QString& tagInicio, const QString& tagFim = QString(), int item = 1);
    // The content of a simple element of Grupo converted by type: QString for the texts, int for
    // tcxInteiro, qint64 for tcxInteiro64, double for the decimals, QDateTime for dates and times
    // (30/12/1899 00:00 when empty). Malformed dates and times raise EDODaException, and so do
    // the types without a reading rule (tcxTextoLivre, tcxTextoZeros, tcxLogico and the tree-only ones).
    QVariant LerCampo(TTipoCampoXml tipo, const QString& tag, const QString& tagParada = QString());
    // The value of an attribute in Grupo; with a tag, that tag's attribute wins over an earlier one.
    QVariant LerAtributo(const QString& nomeAtributo, const QString& tag = QString());

private:
    QStringList FGrupos;
};

} // namespace doda
