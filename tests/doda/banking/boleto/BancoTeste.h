#pragma once
// A bank layout for the file tests: bank 237's constants, a CNAB 400 detail record that carries
// what the base return reader reads (one or two records per slip) and readable motive texts.
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "platform/base/FormatSettings.h"

#include <QDate>
#include <QString>

#include <memory>

namespace doda::teste {

// Writes `text` into the line from column `col` (counted from 1), growing the line with blanks.
inline void Put(QString& line, int col, const QString& text)
{
    if (line.size() < col - 1 + text.size())
        line.append(QString(col - 1 + text.size() - line.size(), u' '));
    line.replace(col - 1, text.size(), text);
}

inline QString Linha(int width) { return QString(width, u' '); }

inline QDate Dia(int y, int m, int d) { return QDate(y, m, d); }

// A return file made in a test closes as a bank's does: the blank record counts of its trailers
// are filled in (the CNAB 400 trailer's sequence number; the CNAB 240 lot trailers' and the file
// trailer's counts). Counts already written stay, so a test may still write a wrong one; an entry
// holding several lines is split into them.
inline QStringList FecharRetorno(const QStringList& entrada)
{
    QStringList linhas;
    for (const QString& e : entrada)
        linhas += e.split(QStringLiteral("\r\n"));
    qsizetype ultima = -1;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (!linhas.at(i).trimmed().isEmpty())
            ultima = i;
    const auto vazio = [](const QString& l, int col, int n) { return l.mid(col - 1, n).trimmed().isEmpty(); };
    const auto numero = [](qsizetype v, int n) { return QString::number(v).rightJustified(n, u'0'); };
    qsizetype registros = 0, lotes = 0, inicioLote = -1;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString& l = linhas[i];
        if (l.trimmed().isEmpty())
            continue;
        ++registros;
        if (l.size() == 400 && i == ultima && l.startsWith(u'9') && vazio(l, 395, 6))
            Put(l, 395, numero(registros, 6));
        if (l.size() != 240 || registros == 1)
            continue;
        const QChar tipo = l.at(7);
        if (tipo == u'1' || (inicioLote < 0 && (tipo == u'3' || tipo == u'5'))) {
            inicioLote = registros;
            ++lotes;
        }
        if (tipo == u'5') {
            if (vazio(l, 18, 6))
                Put(l, 18, numero(registros - inicioLote + 1, 6));
            inicioLote = -1;
        } else if (tipo == u'9' && i == ultima) {
            if (vazio(l, 18, 6))
                Put(l, 18, numero(lotes, 6));
            if (vazio(l, 24, 6))
                Put(l, 24, numero(registros, 6));
        }
    }
    return linhas;
}

// The base layout with bank 237's constants (not the Bradesco layout: the tests here exercise the
// base operations).
class TBancoTeste : public TDODaBancoClass {
public:
    explicit TBancoTeste(TDODaBanco* owner) : TDODaBancoClass(owner)
    {
        Numero = 237;
        Digito = 2;
        TamanhoMaximoNossoNum = 11;
        TamanhoAgencia = 4;
        TamanhoConta = 7;
        TamanhoCarteira = 2;
        LayoutVersaoArquivo = 84;
        LayoutVersaoLote = 42;
        Nome = QStringLiteral("BRADESCO");
    }
    int RegistrosPorTitulo = 1;

    void GerarDetalheRemessaCNAB400(TDODaTitulo& t, QStringList& linhas) override
    {
        using namespace DODaBoletoUtil;
        TDODaCedente& c = t.DODaBoleto()->Cedente();
        QString l = Linha(400);
        Put(l, 1, QStringLiteral("1"));
        Put(l, 2, QStringLiteral("02"));
        Put(l, 4, PadLeft(OnlyNumber(c.CNPJCPF()), 14, u'0'));
        Put(l, 22, PadLeft(t.Carteira(), 3, u'0'));
        Put(l, 26, c.Agencia());
        Put(l, 30, c.Conta());
        Put(l, 37, c.ContaDigito);
        Put(l, 38, PadRight(t.SeuNumero, 25));
        Put(l, 71, t.NossoNumero());
        Put(l, 109, QStringLiteral("02"));
        Put(l, 117, PadRight(t.NumeroDocumento, 10));
        Put(l, 147, t.Vencimento().toString(QStringLiteral("ddMMyy")));
        Put(l, 153, IntToStrZero(CurrencyToCents(t.ValorDocumento()), 13));
        Put(l, 218, t.Sacado().NomeSacado.left(40));
        Put(l, 395, IntToStrZero(linhas.size() + 1, 6));
        linhas.append(l);
        if (RegistrosPorTitulo > 1) {
            QString m = Linha(400);
            Put(m, 1, QStringLiteral("2"));
            Put(m, 2, t.SeuNumero);
            Put(m, 395, IntToStrZero(linhas.size() + 1, 6));
            linhas.append(m);
        }
    }

    QString GerarDetalheRemessaCNAB240(TDODaTitulo& t) override
    {
        return PadRight(QStringLiteral("P:") + t.SeuNumero, 240) + QStringLiteral("\r\n")
               + PadRight(QStringLiteral("Q:") + t.SeuNumero, 240);
    }

    QString DescricaoMotivoRejeicao(TDODaTipoOcorrencia, int motivo) override
    {
        return QStringLiteral("motivo ") + QString::number(motivo);
    }

    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia, const QString& motivo) override
    {
        return QStringLiteral("texto ") + motivo;
    }

    QString TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo) override
    {
        return tipo == TDODaTipoOcorrencia::toRemessaBaixar ? QStringLiteral("31") : QStringLiteral("01");
    }

    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override
    {
        return codigo == 6 ? TDODaTipoOcorrencia::toRetornoLiquidado : TDODaTipoOcorrencia::toRetornoRegistroConfirmado;
    }
};

// A component on bank 237 with the test layout and a payee that passes the return checks.
inline TBancoTeste& PrepararBoleto(TDODaBoleto& boleto)
{
    auto layout = std::make_unique<TBancoTeste>(&boleto.Banco());
    TBancoTeste& ref = *layout;
    boleto.Banco().SetBancoClass(std::move(layout));
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria São João");
    c.CodigoCedente = QStringLiteral("12345");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("1234567"));
    c.ContaDigito = QStringLiteral("8");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2015, 12, 15), QTime(10, 20, 30)); };
    return ref;
}

} // namespace doda::teste
