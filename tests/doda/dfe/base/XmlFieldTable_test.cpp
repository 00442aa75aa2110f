// One table of fields written by both XML writers (the tag-by-tag generator and the tree writer),
// every line compared with the kept output: the content, or the element, and the alerts.
#include "doda/dfe/base/DODaGerador.h"
#include "doda/dfe/base/DODaXmlWriter.h"

#include "doda/common/DODaException.h"
#include "support/golden.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

using namespace doda;

namespace {

class Escritor : public TDODaXmlWriter {
public:
    std::unique_ptr<TDODaXmlWriterOptions> CriarOpcoes() override { return std::make_unique<TDODaXmlWriterOptions>(); }
    bool MontarDocumento() override { return true; }
};

struct Campo {
    TTipoCampoXml tipo;
    int min, max, ocorrencias;
    QVariant valor;
    bool suprimirDecimais = false;
    QChar decimal = u'.';
};

const char* const kTipos[] = {"tcxTexto", "tcxInteiro", "tcxInteiro64", "tcxData", "tcxDataHora", "tcxNumerico",
                              "tcxDecimal1", "tcxDecimal2", "tcxDecimal3", "tcxDecimal4", "tcxDecimal5",
                              "tcxDecimal6", "tcxDecimal7", "tcxDecimal8", "tcxDecimal10", "tcxHora",
                              "tcxDataCompacta", "tcxHoraCompacta", "tcxDataBR", "tcxDataHoraCompacta",
                              "tcxTextoLivre", "tcxTextoZeros", "tcxLogico", "tcxDataCompactaBR", "tcxDataMDA",
                              "tcxLogicoAlternativo"};

QList<Campo> Tabela()
{
    const QDateTime momento(QDate(2024, 3, 5), QTime(8, 9, 10));
    QList<Campo> t = {
        {tcxTexto, 1, 60, 1, QStringLiteral("  Açaí  &  Cia\nLtda ")},
        {tcxTexto, 1, 60, 1, QString()},
        {tcxTexto, 1, 60, 0, QString()},
        {tcxTexto, 2, 5, 1, QStringLiteral("abcdefgh")},
        {tcxTexto, 3, 5, 1, QStringLiteral("a")},
        {tcxTextoLivre, 0, 60, 1, QStringLiteral(" a  b ")},
        {tcxTextoZeros, 5, 9, 1, QStringLiteral("42")},
        {tcxTextoZeros, 5, 9, 0, QString()},
        {tcxInteiro, 1, 9, 1, 0},
        {tcxInteiro, 1, 9, 0, 0},
        {tcxInteiro, 3, 9, 1, 7},
        {tcxInteiro, 1, 9, 1, QStringLiteral("12a")},
        {tcxInteiro, 1, 3, 1, 12345},
        {tcxInteiro64, 1, 15, 1, qint64(12345678901)},
        {tcxNumerico, 1, 9, 1, QStringLiteral("0123")},
        {tcxNumerico, 1, 9, 1, QStringLiteral("12-3")},
        {tcxNumerico, 1, 9, 0, QString()},
        {tcxDecimal2, 1, 15, 1, 1.5},
        {tcxDecimal2, 1, 15, 1, 1.5, false, u','},
        {tcxDecimal2, 2, 16, 1, 12.5, false, u','},
        {tcxDecimal4, 1, 15, 1, 2},
        {tcxDecimal2, 1, 15, 0, 0.0},
        {tcxDecimal2, 1, 15, 1, 0.0},
        {tcxDecimal2, 1, 15, 1, -3.1},
        {tcxDecimal2, 1, 15, 1, 1.239},
        {tcxDecimal3, 1, 15, 1, QStringLiteral("1.5")},
        {tcxDecimal2, 1, 15, 1, QStringLiteral("abc")},
        {tcxDecimal2, 1, 15, 1, 15.0, true},
        {tcxDecimal2, 1, 15, 1, 15.25, true},
        {tcxDecimal2, 6, 15, 1, 1.5},
        {tcxDecimal2, 1, 4, 1, 123.45},
        {tcxDecimal1, 1, 15, 1, 0.5},
        {tcxDecimal5, 1, 15, 1, 1.0},
        {tcxDecimal6, 1, 15, 1, 1.0},
        {tcxDecimal7, 1, 15, 1, 1.0},
        {tcxDecimal8, 1, 15, 1, 1.0},
        {tcxDecimal10, 1, 15, 1, 1.0},
        {tcxData, 10, 10, 1, QDate(2024, 3, 5)},
        {tcxData, 10, 10, 0, QDate(1899, 12, 30)},
        {tcxData, 10, 10, 1, QDate(1899, 12, 30)},
        {tcxData, 10, 10, 1, 45356.0},
        {tcxData, 10, 10, 1, QStringLiteral("2024-03-05")},
        {tcxDataHora, 19, 19, 1, momento},
        {tcxDataHora, 19, 19, 1, QDate(2024, 3, 5)},
        {tcxDataCompacta, 8, 8, 1, QDate(2024, 3, 5)},
        {tcxDataBR, 10, 10, 1, QDate(2024, 3, 5)},
        {tcxDataHoraCompacta, 14, 14, 1, momento},
        {tcxDataCompactaBR, 8, 8, 1, QDate(2024, 3, 5)},
        {tcxDataMDA, 10, 10, 1, QDate(2024, 3, 5)},
        {tcxHora, 8, 8, 1, QTime(8, 9, 10)},
        {tcxHora, 8, 8, 0, QTime(0, 0)},
        {tcxHoraCompacta, 6, 6, 1, momento},
        {tcxLogico, 4, 5, 1, true},
        {tcxLogico, 4, 5, 1, false},
        {tcxLogicoAlternativo, 1, 5, 1, true},
    };
    return t;
}

QString Texto(const QVariant& v)
{
    return QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
}

QString Gerador(const Campo& c)
{
    TGerador g;
    g.Opcoes().SuprimirDecimais = c.suprimirDecimais;
    g.Opcoes().DecimalChar = c.decimal;
    try {
        g.GerarCampo(c.tipo, QStringLiteral("A01"), QStringLiteral("t"), c.min, c.max, c.ocorrencias, c.valor,
                     QStringLiteral("Campo"));
    } catch (const EDODaException& e) {
        return QStringLiteral("erro: ") + e.message();
    }
    return g.ArquivoFormatoXML + QStringLiteral(" ") + g.ListaDeAlertas.join(QStringLiteral(" | "));
}

QString Arvore(const Campo& c)
{
    Escritor w;
    w.Opcoes().SuprimirDecimais = c.suprimirDecimais;
    w.Opcoes().DecimalChar = c.decimal;
    auto no = w.EscreverCampo(c.tipo, QStringLiteral("A01"), QStringLiteral("t"), qint16(c.min), qint16(c.max),
                              qint16(c.ocorrencias), c.valor, QStringLiteral("Campo"));
    QString xml;
    if (no) {
        w.Documento().SetRaiz(std::move(no));
        xml = w.Documento().GetTextoXml().trimmed();
    }
    return xml + QStringLiteral(" ") + w.ListaDeAlertas.join(QStringLiteral(" | "));
}

} // namespace

TEST(XmlFieldTable, BothWritersAsKept)
{
    QByteArray saida;
    for (const Campo& c : Tabela()) {
        const QString linha = QStringLiteral("%1 min=%2 max=%3 oc=%4 %5%6%7\n  gerador: %8\n  arvore:  %9\n")
                                  .arg(QString::fromLatin1(kTipos[int(c.tipo)]))
                                  .arg(c.min)
                                  .arg(c.max)
                                  .arg(c.ocorrencias)
                                  .arg(Texto(c.valor), c.suprimirDecimais ? QStringLiteral(" suprimir") : QString(),
                                       c.decimal != u'.' ? QStringLiteral(" decimal=") + c.decimal : QString(),
                                       Gerador(c), Arvore(c));
        saida += linha.toUtf8();
    }
    testsupport::ExpectGolden(testsupport::FixtureRoot(QStringLiteral("xml-fields")) + QStringLiteral("/field-table.txt"),
                              saida);
}
