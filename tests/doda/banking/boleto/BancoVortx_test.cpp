// Vortx (bank 310): the digits, the free field and printed fields, the detail's checks and
// columns, the file name, CNAB 240 refused, the return reader and the code tables.
#include "doda/banking/banks/DODaBancoVortx.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoClass& Vortx(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoVortx);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("12"));
    c.AgenciaDigito = QStringLiteral("0");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("1234567");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 5), QTime(9, 10, 11)); };
    return boleto.Banco().BancoClass();
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso = QStringLiteral("123"))
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2025, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    t.CodigoMoraJuros = TDODaCodigoJuros::cjValorDia;
    t.Sacado().Pessoa = TDODaPessoa::pJuridica;
    t.NumeroDocumento = QStringLiteral("3001");
    return t;
}

QString Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas.value(1);
}

} // namespace

TEST(BancoVortx, DigitsFreeFieldAndPrintedFields)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Vortx(boleto);
    TDODaTitulo& t = Titulo(boleto);
    EXPECT_EQ(b.CalcularDigitoNossoNumero(t), QStringLiteral("6"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("00000000123-6"));
    // Remainder 0 (14) and 10 (6) give 0; the barcode digit turns 0 into 1.
    for (const char* nosso : {"14", "6"}) {
        EXPECT_EQ(b.CalcularDigitoNossoNumero(Titulo(boleto, QLatin1String(nosso))), QStringLiteral("0")) << nosso;
        EXPECT_EQ(b.CalcularDigitoModulo11(QString::fromLatin1(nosso).rightJustified(11, u'0')), QStringLiteral("1")) << nosso;
    }
    TDODaTitulo& setenta = Titulo(boleto, QStringLiteral("77"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(setenta).mid(19), QStringLiteral("0012") + QStringLiteral("0000123456") + QStringLiteral("00000000077"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0012/123456-7"));
    // The numbers are digits, not 32-bit integers: an 11-digit nosso número beyond 2,147,483,647
    // is numbered and printed like any other.
    TDODaTitulo& grande = Titulo(boleto, QStringLiteral("98765432109"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(grande).mid(19), QStringLiteral("0012") + QStringLiteral("0000123456") + QStringLiteral("98765432109"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(grande), QStringLiteral("98765432109-") + b.CalcularDigitoNossoNumero(grande));
    TDODaTitulo& limite = Titulo(boleto, QStringLiteral("2147483648"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(limite).mid(33), QStringLiteral("02147483648"));

}

TEST(BancoVortx, DetailChecksAndColumns)
{
    TDODaBoleto boleto;
    Vortx(boleto);
    const struct {
        std::function<void(TDODaTitulo&)> mudar;
        const char* mensagem;
    } casos[] = {
        {[](TDODaTitulo& t) { t.NumeroDocumento = QStringLiteral("NF1"); },
         "Para o banco Vórtx o campo Número documento pode conter apenas números"},
        {[](TDODaTitulo& t) { t.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal; },
         "Para o banco Vórtx os tipos aceitos para a propriedade \"CodigoMoraJuros\" são: [cjValorDia]."},
        {[](TDODaTitulo& t) { t.ValorDesconto = platform::Currency(1); },
         "Para o banco Vórtx informe a propriedade \"DataDesconto\" quando o \"ValorDesconto\" for maior que zero."},
        {[](TDODaTitulo& t) { t.Sacado().Pessoa = TDODaPessoa::pOutras; },
         "Para o banco Vórtx os tipos aceitos para a propriedade \"Sacado.Pessoa\" são: [pFisica, pJuridica]."},
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto);
        c.mudar(t);
        QStringList linhas;
        EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas); }),
                  QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(linhas.isEmpty());
    }

    TDODaTitulo& t = Titulo(boleto);
    t.EspecieDoc = QStringLiteral("X");
    t.Mensagem = QStringList{QStringLiteral("AB"), QStringLiteral("CD")};
    t.Sacado().Cidade = QStringLiteral("São José dos Campos");
    t.Sacado().UF = QStringLiteral("SP");
    QString d = Detalhe(boleto, t);
    ASSERT_EQ(d.size(), 400);
    EXPECT_EQ(d.mid(147, 2), QStringLiteral(" X"));
    EXPECT_EQ(d.mid(314, 12), QStringLiteral("AB CD       "));
    EXPECT_EQ(d.mid(334, 60), QStringLiteral("SAO JOSE DSP") + QString(48, u' '));
    EXPECT_EQ(d.mid(70, 12), QStringLiteral("000000001236"));

    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    t.SetNossoNumero(QString());
    t.EspecieDoc = QStringLiteral("NP");
    d = Detalhe(boleto, t);
    EXPECT_EQ(d.mid(70, 12), QString(12, u'0'));
    EXPECT_EQ(d.mid(147, 2), QStringLiteral("NP"));
}

TEST(BancoVortx, FileNameAndNoCnab240)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TDODaBoleto boleto;
    Vortx(boleto);
    boleto.Cedente().SetConta(QStringLiteral("123"));
    boleto.DirArqRemessa = pasta.path();
    const QString nome = boleto.Banco().NomeArquivoRemessa();
    EXPECT_EQ(nome, pasta.filePath(QStringLiteral("CVX050325000000123") + QStringLiteral("01.REM")));
    QFile(nome).open(QIODevice::WriteOnly);
    boleto.Homologacao = true;
    boleto.PrefixArqRemessa = QStringLiteral("T");
    EXPECT_EQ(boleto.Banco().NomeArquivoRemessa(), pasta.filePath(QStringLiteral("T05032500000012301.TST")));

    Titulo(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    boleto.DirArqRemessa.clear();
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.GerarRemessaStream(1, out); }),
              QStringLiteral("CNAB240 não permitido para o layout deste banco."));
}

TEST(BancoVortx, ReturnAndCodeTables)
{
    QString h(400, u' '), d(400, u' '), t(400, u' ');
    Put(h, 1, QStringLiteral("02RETORNO01"));
    Put(h, 77, QStringLiteral("310"));
    Put(d, 1, QStringLiteral("1"));
    Put(d, 71, QStringLiteral("00000000123"));
    Put(d, 109, QStringLiteral("24"));
    Put(d, 153, QStringLiteral("0000000012345"));
    Put(d, 319, QStringLiteral("0700000000"));
    Put(t, 1, QStringLiteral("9"));
    TDODaBoleto boleto;
    TDODaBancoClass& b = Vortx(boleto);
    auto ler = [&](const QStringList& linhas) {
        QBuffer in;
        in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("vortx.ret");
        boleto.LerRetorno(&in);
    };
    ler({h, d, t});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& r = boleto.ListadeBoletos(0);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo, T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(r.MotivoRejeicaoComando, QStringList{QStringLiteral("07")});
    EXPECT_EQ(r.EspecieDoc, QStringLiteral("DM"));
    for (const QStringList& linhas : {QStringList{QString(h).replace(76, 3, QStringLiteral("311")), d, t}, QStringList{h, d},
                                      QStringList{h, QString(d).replace(152, 13, QStringLiteral("0000000-12345")), t}}) {
        MessageOf<platform::Exception>([&] { ler(linhas); });
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }

    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoRegistroRecusado), QStringLiteral("03-Entrada Rejeitada"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoAbatimentoConcedido), QString());
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoLiquidadoParcialmente), QStringLiteral("07-Baixa Simples"));
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRemessaRegistrar), QStringLiteral("02"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 8), QStringLiteral("NOME DO SACADO -NÃO INFORMADO OU DESLOCADO"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoEntradaRejeitadaCarne, 8), QStringLiteral("NOME DO SACADO -NÃO INFORMADO OU DESLOCADO"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 1), QStringLiteral("01 - Outros Motivos"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoAlegacaoDoSacado, 1314), QStringLiteral("13 - Outros Motivos"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 23), b.DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 26));
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(47), T::toRemessaCedenteSolicitaDispensaJuros);
}
