#pragma once
// What every tree-based writer and reader of the fiscal documents shares besides the XML tree
// itself: the field types, the values of an XML-DSig signature, the typed reading of an element's
// text and small text operations on XML text.
#include "doda/dfe/base/DODaXml.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace doda {

// Field types: they drive the formatting of a value on write and its conversion on read. Shared by
// the tree writer and reader and by the tag-by-tag generator and reader (each family renders a few
// members its own way).
enum class TTipoCampoXml {
    tcxTexto,
    tcxInteiro,
    tcxInteiro64,
    tcxData,
    tcxDataHora,
    tcxNumerico,
    tcxDecimal1,
    tcxDecimal2,
    tcxDecimal3,
    tcxDecimal4,
    tcxDecimal5,
    tcxDecimal6,
    tcxDecimal7,
    tcxDecimal8,
    tcxDecimal10,
    tcxHora,
    tcxDataCompacta,
    tcxHoraCompacta,
    tcxDataBR,
    tcxDataHoraCompacta,
    tcxTextoLivre,
    tcxTextoZeros,
    tcxLogico,
    tcxDataCompactaBR,
    tcxDataMDA,           // date written month first (tree family only)
    tcxLogicoAlternativo, // Boolean (tree family only)
};
using enum TTipoCampoXml;

// The decimal places of a tcxDecimalN type (tcxDecimal2 gives 2); -1 for every other type.
int CasasDecimais(TTipoCampoXml tipo);

// The values of an XML-DSig signature of the tree-based document models.
class TSignature {
public:
    QString URI;              // the Reference's URI attribute ("#" + Id of the signed element)
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;
    QString IdSignature;      // put into the Signature start tag after its namespace, unchanged
    QString IdSignatureValue; // put into the SignatureValue start tag after its name, unchanged
    // The algorithms of a signature read from a document (URIs of SignatureMethod and DigestMethod);
    // empty gives RSA-SHA1 and SHA-1, the algorithms the documents are signed with by default.
    QString SignatureMethod;
    QString DigestMethod;

    QString AlgoritmoAssinatura() const;
    QString AlgoritmoDigest() const;

    void Assign(const TSignature& source) { *this = source; }
    // The whole Signature element as text, values inserted without escaping.
    QString MontarXml() const;
};

// Fills URI, DigestValue, SignatureValue, X509Certificate and the two algorithms from a Signature
// element; nothing happens when the node is absent.
void LerAssinatura(const TDODaXmlNode* node, TSignature& signature);

// The node's trimmed text converted by the field type: QString for the texts, int for tcxInteiro,
// qint64 for tcxInteiro64, QDateTime for dates and times (30/12/1899 00:00 when empty, times on
// that day), bool for the logical types, double for the decimals. An absent node counts as an
// empty text. A time or compact date part that is not a number, or an impossible date or time,
// raises EDODaException "Node <name> com conteúdo inválido. text".
QVariant ConteudoDoNo(const TDODaXmlNode* node, TTipoCampoXml tipo);
// The attribute's value trimmed; empty for an absent attribute.
QString LerAtributo(const TDODaXmlAttribute* atributo);
// The text of the child named exactly "CNPJ"; when that is blank, the text of the child "CPF".
QString LerCNPJouCPF(const TDODaXmlNode* node);

// Element text for writing: accents removed, double blanks collapsed, line breaks replaced (each
// by its flag), trimmed. Nothing is escaped (the library escapes on output).
QString TratarTexto(bool retirarEspacos, const QString& texto, bool retirarAcentos,
                    bool substituirQuebrasLinha, const QString& quebraDeLinha);
QString RetirarEspacosEntreTags(const QString& xml);
QString EscaparXml(const QString& texto);       // "<" and ">" only
QString DesfazerEscapeXml(const QString& texto); // &lt; &gt; &quot;
QString EnvolverCDATA(const QString& texto);
QString RemoverCDATA(const QString& texto);
QString RemoverPrefixos(const QString& xml, const QStringList& prefixos);
QString RemoverPrefixosNamespace(const QString& xml);
QString NormalizarTextoRetorno(const QString& texto);
QString TextoBooleano(const QString& texto); // "True" or "False"

} // namespace doda
