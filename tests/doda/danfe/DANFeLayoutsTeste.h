#pragma once
// What the layout tests add to the shared print-test pieces: pdfinfo fields and page size, the
// typed symbols of a page (barcodes and QR code), the NF-e component set up for an NFC-e till in
// São Paulo, and documents built in code.
#include "DANFeTeste.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "doda/dfe/nfe/NFeComponenteComum.h"
#include "support/required.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace danfeteste {

using namespace doda;

inline bool Ferramentas() { return Tem("pdftotext") && Tem("pdfinfo") && Tem("pdftoppm") && Tem("zbarimg"); }

#define REQUER_FERRAMENTAS() \
    ORDAVO_REQUIRE(danfeteste::Ferramentas(), "pdftotext, pdfinfo, pdftoppm and zbarimg (poppler-utils, zbar-tools)")

inline QString Info(const QString& pdf, const QString& campo)
{
    const QString saida = InfoPDF(pdf);
    const QRegularExpression rx(QStringLiteral("^") + campo + QStringLiteral(":\\s*(.*)$"), QRegularExpression::MultilineOption);
    return rx.match(saida).captured(1).trimmed();
}

// Page size in points (width, height) of page 1.
inline std::pair<double, double> TamanhoPagina(const QString& pdf)
{
    const QRegularExpression rx(QStringLiteral("([\\d.]+) x ([\\d.]+) pts"));
    const auto m = rx.match(Info(pdf, QStringLiteral("Page size")));
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// The symbols zbarimg reads on one page ("CODE-128:..." / "QR-Code:..."), rendered at 200 dpi;
// with `somenteTopo` only the top third of the page (where the DANFE's barcodes are), which keeps
// the rendering and the scan short.
inline QStringList Simbolos(const QString& pdf, int pagina = 1, bool somenteTopo = false)
{
    const QString base = pdf + QStringLiteral("-p") + QString::number(pagina);
    QStringList args{QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                     QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina)};
    if (somenteTopo) args << QStringLiteral("-x") << QStringLiteral("0") << QStringLiteral("-y") << QStringLiteral("0")
                          << QStringLiteral("-W") << QStringLiteral("2400") << QStringLiteral("-H") << QStringLiteral("560");
    Rodar(QStringLiteral("pdftoppm"), args << pdf << base);
    return Rodar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), base + QStringLiteral(".png")}).split(u'\n', Qt::SkipEmptyParts);
}

// The NF-e component of an NFC-e till: homologation, São Paulo, the CSC, the test address table.
struct Componente {
    QTemporaryDir dir;
    TDODaNFe nfe;
    Componente()
    {
        // ORDAVO_MANTER_PDF=1 keeps the PDFs of a run to look at (the folder is printed).
        if (qEnvironmentVariableIsSet("ORDAVO_MANTER_PDF")) {
            dir.setAutoRemove(false);
            qInfo("PDFs em %s", qPrintable(dir.path()));
        }
        TConfiguracoesNFe& c = nfe.Configuracoes();
        c.Geral().SetModeloDF(TdfeModeloDF::moNFCe);
        c.Geral().SetIdCSC(QStringLiteral("1"));
        c.Geral().SetCSC(QStringLiteral("CSCTESTE0123456789"));
        c.WebServices().SetUF(QStringLiteral("SP"));
        c.WebServices().Ambiente = TDODaTipoAmbiente::taHomologacao;
        c.Arquivos().SetIniServicos(
            nfecomp::TabelaServicos(dir.path(), {{QStringLiteral("{BASE}"), QStringLiteral("https://sefaz.teste")}}));
    }
    QString Caminho(const QString& nome) const { return dir.path() + u'/' + nome; }
};

// A document of the model with `itens` items, its key in Id, authorised (cStat 100) unless said.
inline void Documento(TNFe& d, int modelo, int itens = 1, int numero = 123)
{
    nfeescrita::PreencherNFe(d, modelo, 4.00, itens);
    d.ide->nNF = numero;
    d.infNFe->Id = QStringLiteral("NFe") + MontarChaveAcesso(d.ide->cUF, d.ide->dEmi, d.emit->CNPJCPF, modelo, d.ide->serie,
                                                            d.ide->nNF, 1, d.ide->cNF);
    d.Signature->DigestValue = QStringLiteral("q1w2e3r4t5y6u7i8o9p0AbCdEfG=");
    d.protNFe->cStat = 100;
    d.protNFe->nProt = QStringLiteral("135260000012345");
    d.protNFe->dhRecbto = QDateTime(QDate(2026, 12, 17), QTime(10, 31, 5));
    d.protNFe->xMotivo = QStringLiteral("Autorizado o uso da NF-e");
}

inline QString Chave(const TNFe& d) { return ChaveSemPrefixo(d.infNFe->Id); }

} // namespace danfeteste
