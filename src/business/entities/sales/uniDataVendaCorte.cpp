// The cutting-project export of a sale: the measured items written to the fixed-width ".ASC"
// project file that the cutting optimiser imports. The file is in Windows-1252 with CR LF line
// ends (the optimiser's code page); every width counts characters, each written as one byte.
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaImprimeUtil.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "platform/base/Cp1252.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <QDateTime>
#include <QSaveFile>
#include <cmath>

namespace ordavo {

using platform::traced;
using namespace venda_impressao;

namespace {

constexpr int kLarguraCabecalho = 1241;
constexpr int kLarguraItem = 1026;

// The text as the file will hold it: one code-page character per character (those outside the
// code page become '?'), with line breaks and other control characters as blanks so that a
// field never breaks its line.
QString Texto(const QString& valor)
{
    QString t = platform::FromCp1252(platform::ToCp1252(valor));
    for (QChar& c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    return t;
}

// A field of `largura` characters: the text cut to it, or padded with `enchimento` on the right
// (left-aligned) or on the left (right-aligned).
QString Campo(const QString& valor, int largura, bool direita = false, QChar enchimento = u' ')
{
    const QString t = Texto(valor).left(largura);
    return direita ? t.rightJustified(largura, enchimento) : t.leftJustified(largura, enchimento);
}

QString Brancos(int largura)
{
    return QString(largura, u' ');
}

QString Data(const QDateTime& data)
{
    return data.isValid() ? data.date().toString(QStringLiteral("ddMMyyyy")) : Brancos(8);
}

// A measure in metres as the optimiser's millimetres with one decimal and a point.
QString Medida(double metros)
{
    return QString::number(metros * 1000.0, 'f', 1);
}

struct TItemCorte {
    QString CodBarras, Descricao;
    double Altura = 0, Largura = 0, Pecas = 0;
};

} // namespace

void TCaseVenda::OptyWay()
{
    traced([&] {
        Start();
        if (!TemVenda(*this)) {
            DialogError(QStringLiteral("Nenhuma venda selecionada, faça uma pesquisa antes!"));
            return;
        }
        QString fantasia;
        {
            std::unique_ptr<platform::data::TDataSet> e = Manager->OpenQuery(
                QStringLiteral("SELECT EMP_FANTASIA FROM EMPRESA WHERE EMP_UUID = ") +
                DBQuotedStr(GetValueStr(QStringLiteral("EMP_UUID"))));
            if (!e->IsEmpty()) fantasia = e->Fields()[0].AsString();
        }
        std::vector<TItemCorte> itens;
        std::unique_ptr<platform::data::TDataSet> q = Manager->OpenQuery(
            QStringLiteral("SELECT PRODUTO.PRO_CODBARRAS, PRODUTO.PRO_DESCRICAO, VENDAITEM.VEI_ALTURA, VENDAITEM.VEI_LARGURA, "
                           "VENDAITEM.VEI_PECAS FROM VENDAITEM LEFT JOIN PRODUTO ON PRODUTO.PRO_UUID = VENDAITEM.PRO_UUID "
                           "WHERE VENDAITEM.VEN_UUID = ") +
            DBQuotedStr(GetKeyValue()) + QStringLiteral(" ORDER BY VENDAITEM.VEI_SEQ"));
        for (q->First(); !q->Eof(); q->Next()) {
            TItemCorte i;
            i.Altura = q->FieldByName(QStringLiteral("VEI_ALTURA")).AsFloat();
            i.Largura = q->FieldByName(QStringLiteral("VEI_LARGURA")).AsFloat();
            if (i.Altura + i.Largura == 0) continue;
            i.CodBarras = q->FieldByName(QStringLiteral("PRO_CODBARRAS")).AsString();
            i.Descricao = q->FieldByName(QStringLiteral("PRO_DESCRICAO")).AsString();
            i.Pecas = q->FieldByName(QStringLiteral("VEI_PECAS")).AsFloat();
            itens.push_back(i);
        }
        if (itens.empty()) {
            DialogError(QStringLiteral("Não foi encontrado nenhum produto com medidas nesta venda para gerar o arquivo!"));
            return;
        }
        QString arquivo;
        DialogSave(QStringLiteral("Arquivo de Projeto OPTY-WAY|*.ASC"), QStringLiteral(".ASC"), QString(), QString(), arquivo);
        if (arquivo.trimmed().isEmpty()) return;

        const QString n = QString::number(itens.size());
        const QString data = Data(GetValueDT(QStringLiteral("VEN_DATA")));
        const QString numero = GetValueStr(QStringLiteral("VEN_NUMERO"));
        const QString cliente = Coluna(*this, QStringLiteral("PES_NOME"));
        const QString crlf = QStringLiteral("\r\n");
        QString texto;
        texto += QString(Campo(fantasia, 32) + data + Brancos(8) + Campo(n, 8, true) + QStringLiteral("V4"))
                     .leftJustified(kLarguraCabecalho, u' ') +
                 crlf;
        texto += Campo(n, 8, true).leftJustified(kLarguraCabecalho, u' ') + crlf;
        int seq = 0;
        const QString zero = QStringLiteral("0");
        const QString zeroDecimal = QStringLiteral("0.0");
        for (const TItemCorte& i : itens) {
            QString l = Campo(i.CodBarras, 16) + Campo(QString::number(++seq), 5, true) + Campo(cliente, 12) +
                        Campo(numero, 12, true, u'0') + Brancos(8) + Campo(QStringLiteral("4.0"), 8) + Campo(zero, 3, true) +
                        QStringLiteral("Y") + Campo(QString::number(std::llround(i.Pecas)), 8, true) + Brancos(8) +
                        Campo(Medida(i.Largura), 8, true) + Campo(Medida(i.Altura), 8, true) + Brancos(8) + Brancos(32) +
                        Campo(zero, 5, true) + Campo(zero, 5, true) + Campo(zero, 5, true) + Brancos(6) + data +
                        QStringLiteral("000") + Campo(zeroDecimal, 8, true) +
                        Campo(QStringLiteral("VENDA: ") + numero + QStringLiteral(" / PRODUTO: ") + i.Descricao, 320) +
                        Brancos(8);
            for (int k = 0; k < 4; ++k) l += Campo(zeroDecimal, 8, true);
            texto += l.leftJustified(kLarguraItem, u' ').left(kLarguraItem) + crlf;
        }

        // written beside the target and renamed over it at the end: a failure leaves the
        // previous file as it was and is reported, never taken for success
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(platform::ToCp1252(texto)) < 0 || !f.commit()) {
            DialogError(QStringLiteral("Não foi possível gravar o arquivo \"") + arquivo + QStringLiteral("\": ") + f.errorString());
            return;
        }
    });
}

} // namespace ordavo
