// Banco Votorantim (bank 655): the nosso-número digit, the printed fields and the barcode, the
// CNAB 400 detail columns, CNAB 240 refused, the return reader's checks and the code tables.
#include "doda/banking/banks/DODaBancoVotorantim.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoClass& Votorantim(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoVotorantim);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("0");
    c.SetConta(QStringLiteral("567"));
    c.ContaDigito = QStringLiteral("8");
    c.Convenio = QStringLiteral("4321");
    c.CodigoCedente = QStringLiteral("12345");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return boleto.Banco().BancoClass();
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("500"));
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    return t;
}

QString Linha(int largura, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(largura, u' ');
    for (const auto& [col, texto] : campos)
        Put(l, col, texto);
    return l;
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("votorantim.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoVotorantim, NossoNumeroDigitPrintedFieldsAndBarcode)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Votorantim(boleto);
    // Remainder 0 gives 1, remainder 1 gives 0, remainder 2 gives 9.
    const struct {
        const char *nosso, *digito;
    } casos[] = {{"14", "1"}, {"6", "0"}, {"1", "9"}};
    for (const auto& c : casos)
        EXPECT_EQ(b.CalcularDigitoNossoNumero(Titulo(boleto, QLatin1String(c.nosso))), QLatin1String(c.digito)) << c.nosso;

    TDODaTitulo& t = Titulo(boleto, QStringLiteral("0123456789"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("123456789"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("01234 / 000005678"));
    const QString codigo = boleto.Banco().CodigoBarras44(t);
    EXPECT_EQ(codigo.left(4), QStringLiteral("6559"));
    // Convênio, "500", the nosso número's last nine digits in ten, "00".
    EXPECT_EQ(codigo.mid(19), QStringLiteral("0000004321500012345678900"));
}

TEST(BancoVotorantim, Cnab400DetailColumns)
{
    TDODaBoleto boleto;
    Votorantim(boleto);
    const struct {
        const char* especie;
        TDODaPessoa pessoa;
        const char *codigoEspecie, *tipoSacado;
    } casos[] = {{"DM ", TDODaPessoa::pFisica, "01", "01"},
                 {"DS", TDODaPessoa::pJuridica, "08", "02"},
                 {"NP", TDODaPessoa::pOutras, "01", "03"},
                 {"CC", TDODaPessoa::pFisica, "31", "01"}};
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, QStringLiteral("42"));
        t.EspecieDoc = QLatin1String(c.especie);
        t.Sacado().Pessoa = c.pessoa;
        t.Sacado().CEP = QStringLiteral("70000-100");
        t.NumeroDocumento = QStringLiteral("NF1");
        t.OcorrenciaOriginal().Tipo = T::toRemessaProrrogarVencimento;
        QStringList linhas{QStringLiteral("header")};
        boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
        const QString d = linhas.last();
        ASSERT_EQ(d.size(), 400);
        EXPECT_EQ(d.mid(114, 2), QLatin1String(c.codigoEspecie)) << c.especie;
        EXPECT_EQ(d.mid(195, 2), QLatin1String(c.tipoSacado)) << c.especie;
        EXPECT_EQ(d.mid(37, 25), QString(22, u' ') + QStringLiteral("NF1"));
        EXPECT_EQ(d.mid(75, 2), QStringLiteral("06"));
        EXPECT_EQ(d.mid(109, 5), QStringLiteral("01234"));
        EXPECT_EQ(d.mid(150, 6), QStringLiteral("000000"));
        // The CEP goes as typed, hyphen included, cut to eight.
        EXPECT_EQ(d.mid(303, 8), QStringLiteral("70000-10"));
        EXPECT_EQ(d.mid(394), QStringLiteral("000002"));
    }
    // A protest count wider than its two columns is refused, naming the field; nothing is added.
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    t.SetDiasDeProtesto(120);
    QStringList linhas;
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas); })
                    .contains(QStringLiteral("Dias de protesto")));
    EXPECT_TRUE(linhas.isEmpty());
}

TEST(BancoVotorantim, Cnab240IsRefused)
{
    TDODaBoleto boleto;
    Votorantim(boleto);
    Titulo(boleto, QStringLiteral("1"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.GerarRemessaStream(1, out); }),
              QStringLiteral("CNAB 240 não implementado."));
    EXPECT_TRUE(out.data().isEmpty());
}

TEST(BancoVotorantim, ReturnChecksAndMotives)
{
    const QString h = Linha(400, {{1, QStringLiteral("02RETORNO01")},
                                  {27, QStringLiteral("0000012345")},
                                  {77, QStringLiteral("655")},
                                  {100, QStringLiteral("060424")},
                                  {395, QStringLiteral("000007")}});
    const QString d = Linha(400, {{1, QStringLiteral("102")},
                                  {4, QStringLiteral("11222333000181")},
                                  {63, QStringLiteral("0000000042")},
                                  {99, QStringLiteral("0003")},
                                  {153, QStringLiteral("0000000012345")},
                                  {174, QStringLiteral("05")},
                                  {367, QStringLiteral("02000000")}});
    const QString t = Linha(400, {{1, QStringLiteral("9")}});

    TDODaBoleto boleto;
    Votorantim(boleto);
    Ler(boleto, {h, d, t});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& r = boleto.ListadeBoletos(0);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    // Only the motive that is not "00"; this layout has no text for it.
    EXPECT_EQ(r.MotivoRejeicaoComando, QStringList{QStringLiteral("02")});
    EXPECT_EQ(r.DescricaoMotivoRejeicaoComando, QStringList{QString()});
    EXPECT_EQ(r.EspecieDoc, QStringLiteral("05"));
    EXPECT_EQ(r.ValorDocumento(), platform::Currency(123.45));
    EXPECT_EQ(boleto.NumeroArquivo, 7);

    const struct {
        QStringList linhas;
        const char* mensagem;
    } casos[] = {
        {{QString(h).replace(26, 10, QStringLiteral("0000099999")), d, t}, "Código do Cedente do arquivo inválido 0000099999"},
        {{QString(h).replace(76, 3, QStringLiteral("237")), d, t}, nullptr},
        {{h, d}, "votorantim.ret: a última linha não é o trailer do arquivo de retorno"},
        // An amount that is no number is refused, never read as another value.
        {{h, QString(d).replace(152, 13, QStringLiteral("00000000-1234")), t}, nullptr},
    };
    for (const auto& c : casos) {
        const QString mensagem = MessageOf<platform::Exception>([&] { Ler(boleto, c.linhas); });
        if (c.mensagem) {
            EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }

    // With LeCedenteRetorno the beneficiary's code and document come from the file.
    boleto.LeCedenteRetorno = true;
    Ler(boleto, {QString(h).replace(26, 10, QStringLiteral("0000099999")), d, t});
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("0000099999"));
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
}

TEST(BancoVotorantim, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Votorantim(boleto);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(0), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-ENTRADA CONFIRMADA"));
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(18), T::toRetornoConfAlteracaoDiasBaixaAutomatica);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoConfAlteracaoDiasBaixaAutomatica).left(3), QStringLiteral("24-"));
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica), QStringLiteral("18"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoBaixaAutomatica), QStringLiteral("09-BAIXA SIMPLES"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 50), QStringLiteral("050 - Outros Motivos"));
    EXPECT_TRUE(b.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 50).startsWith(QStringLiteral("050-CONVÊNIO")));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 36),
              QStringLiteral("036-ABATIMENTO: VALOR DE ABATIMENTO INVÁLIDO"));
    EXPECT_EQ(b.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 1), QString());
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(3), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(6), T::toRemessaAlterarVencimento);
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(18), T::toRemessaCancelarInstrucaoProtestoBaixa);
}
