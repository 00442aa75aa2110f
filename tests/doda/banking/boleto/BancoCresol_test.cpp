// Cresol (133) on Cresol SC/RS: the CNAB 240 remittance of segments P, Q and R counted by the lot
// counter, the header naming the confederation and the CNAB 240 return reader.
#include "doda/banking/banks/DODaBancoCresol.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Linha;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoCresol& Cresol(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoCresol);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.TipoInscricao = TDODaPessoaCedente::pJuridica;
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("01234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("0012345"));
    c.ContaDigito = QStringLiteral("6");
    c.Convenio = QStringLiteral("1234");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 30, 0)); };
    return dynamic_cast<TDODaBancoCresol&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("150.50"), u'.'));
    t.SeuNumero = QStringLiteral("PED-1");
    t.Sacado().Pessoa = TDODaPessoa::pFisica;
    t.Sacado().NomeSacado = QStringLiteral("Comércio Serrano");
    t.Sacado().CNPJCPF = QStringLiteral("33.000.167/0001-01");
    t.Sacado().CEP = QStringLiteral("89800000");
    return t;
}

QStringList Remessa(TDODaBoleto& boleto)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(5, buffer);
    return QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData(doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoCresol, Cnab240SegmentsAndCounters)
{
    TDODaBoleto boleto;
    TDODaBancoCresol& l = Cresol(boleto);
    TDODaTitulo& a = Titulo(boleto, "0");
    TDODaTitulo& b = Titulo(boleto, "2");
    b.PercentualMulta = 2;
    b.SetDiasDeProtesto(5);
    const QStringList linhas = Remessa(boleto);
    ASSERT_EQ(linhas.size(), 9); // two headers, 2 + 3 segments, two trailers
    for (const QString& linha : linhas)
        ASSERT_EQ(linha.size(), 240);
    EXPECT_EQ(Col(linhas[0], 103, 132).trimmed(), QString::fromLatin1(QStringLiteral("CRESOL CONFEDERAÇÃO").toLatin1()));
    EXPECT_EQ(l.Nome, QStringLiteral("Cresol"));
    // A nosso número of zeros goes without digit; carteira 09 gives its first character.
    EXPECT_EQ(Col(linhas[2], 1, 17), QStringLiteral("1330001300001P 01"));
    EXPECT_EQ(Col(linhas[2], 46, 58), QStringLiteral("0000000000000"));
    EXPECT_EQ(Col(linhas[2], 221, 223), QStringLiteral("300"));
    // The payer's fourteen digits make it a company.
    EXPECT_EQ(Col(linhas[3], 18, 33), QStringLiteral("2033000167000101"));
    EXPECT_EQ(a.Sacado().Pessoa, TDODaPessoa::pJuridica);
    EXPECT_EQ(Col(linhas[4], 46, 58), QStringLiteral("00000000002P0"));
    EXPECT_EQ(Col(linhas[4], 221, 223), QStringLiteral("105"));
    EXPECT_EQ(Col(linhas[6], 9, 14), QStringLiteral("00005R"));
    // The fine dated the day after the due date.
    EXPECT_EQ(Col(linhas[6], 66, 89), QStringLiteral("211042025000000000000200"));
    EXPECT_EQ(Col(linhas[7], 18, 29), QStringLiteral("000007000000"));
    EXPECT_EQ(Col(linhas[7], 30, 46), QString(17, u'0'));
    EXPECT_EQ(Col(linhas[8], 24, 29), QStringLiteral("000009"));

    TDODaTitulo& c = Titulo(boleto, "3");
    c.ValorMoraJuros = 1;
    c.CodigoMoraJuros = TDODaCodigoJuros::cjIsento;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { l.GerarDetalheRemessaCNAB240(c); }),
              QStringLiteral("Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !"));
    c.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
    EXPECT_EQ(Col(l.GerarDetalheRemessaCNAB240(c), 118, 118), QStringLiteral("2"));
    EXPECT_EQ(c.CodigoMora(), QStringLiteral("2"));
}

TEST(BancoCresol, Cnab240ReturnReader)
{
    TDODaBoleto boleto;
    Cresol(boleto);
    QString h = Linha(240);
    Put(h, 1, QStringLiteral("13300000"));
    Put(h, 18, QStringLiteral("211222333000181"));
    Put(h, 33, QStringLiteral("1234"));
    Put(h, 53, QStringLiteral("0123450000000123456"));
    Put(h, 73, QStringLiteral("LOJA DO ARQUIVO"));
    Put(h, 143, QStringLiteral("211032025"));
    Put(h, 158, QStringLiteral("000031"));
    auto segmento = [](const char* letra, const char* ocorrencia) {
        QString s = Linha(240);
        Put(s, 1, QStringLiteral("13300013"));
        Put(s, 14, QLatin1String(letra));
        Put(s, 16, QLatin1String(ocorrencia));
        return s;
    };
    QString u0 = segmento("U", "06");
    Put(u0, 78, QStringLiteral("000000000099999"));
    QString t = segmento("T", "06");
    // The nosso número is read from column 38 and the carteira from 39-40, inside it.
    Put(t, 38, QStringLiteral("00900000002"));
    Put(t, 58, QStringLiteral("1NF-1"));
    Put(t, 74, QStringLiteral("10042025000000000015050"));
    Put(t, 106, QStringLiteral("PED-1"));
    Put(t, 214, QStringLiteral("0400  A1"));
    QString u = segmento("U", "06");
    Put(u, 18, QStringLiteral("000000000000120"));
    Put(u, 78, QStringLiteral("000000000015170"));
    Put(u, 138, QStringLiteral("1104202514042025"));
    QString y = segmento("Y", "06");
    Put(y, 18, QStringLiteral("99999999999999999999"));
    QString tl = Linha(240);
    Put(tl, 1, QStringLiteral("13300015"));
    QString ta = Linha(240);
    Put(ta, 1, QStringLiteral("13399999"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    Ler(boleto, {h, u0, t, u, y, tl, ta});
    EXPECT_EQ(boleto.NumeroArquivo, 31);
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Loja Exemplo"));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    TDODaTitulo& r = boleto.ListadeBoletos(0);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(r.NossoNumero(), QStringLiteral("00900000002"));
    EXPECT_EQ(r.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(r.CaracTitulo, TDODaCaracTitulo::tcSimples);
    EXPECT_EQ(r.MotivoRejeicaoComando, (QStringList{QStringLiteral("04"), QStringLiteral("A1")}));
    // The U before the first T is skipped; the Y after it does not overwrite the amounts.
    EXPECT_EQ(r.ValorRecebido, platform::Currency::FromString(QStringLiteral("151.70"), u'.'));
    EXPECT_DOUBLE_EQ(r.ValorMoraJuros, 1.2);
    EXPECT_EQ(r.DataCredito, QDate(2025, 4, 14));

    boleto.Cedente().SetCNPJCPF(QStringLiteral("33.000.167/0001-01"));
    EXPECT_NE(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, t, tl, ta}); }).indexOf(QStringLiteral("não corresponde")), -1);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, t, tl}); }),
              QStringLiteral("retorno.ret: a última linha não é o trailer do arquivo de retorno"));
    Ler(boleto, {h, t, tl, ta});
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA DO ARQUIVO"));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("01234"));
    EXPECT_EQ(boleto.Cedente().AgenciaDigito, QStringLiteral("5"));
}
