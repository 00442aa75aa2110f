// Banco Pine (643): the modulo-10 digit over agency, carteira and nosso número, the free field with
// the operation, the CNAB 400 records (instruction 94, guarantor, invoices), the return reader and
// the code tables.
#include "doda/banking/banks/DODaBancoPine.h"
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

TDODaBancoPine& Pine(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoPine);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.TipoInscricao = TDODaPessoaCedente::pJuridica;
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("0001"));
    c.AgenciaDigito = QStringLiteral("9");
    c.SetConta(QStringLiteral("123456"));
    c.ContaDigito = QStringLiteral("7");
    c.CodigoCedente = QStringLiteral("PINE001");
    c.Operacao = QStringLiteral("1234567");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 0, 0)); };
    return dynamic_cast<TDODaBancoPine&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso = "123")
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("112"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("150.50"), u'.'));
    t.NumeroDocumento = QStringLiteral("DOCUMENTO-0001");
    t.Sacado().Pessoa = TDODaPessoa::pFisica;
    t.Sacado().NomeSacado = QStringLiteral("Maria Souza");
    t.Sacado().CNPJCPF = QStringLiteral("987.654.321-00");
    t.Sacado().CEP = QStringLiteral("88500-120");
    return t;
}

QStringList Remessa(TDODaBoleto& boleto)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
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

QString Header()
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("PINE001"));
    Put(h, 47, QStringLiteral("LOJA EXEMPLO"));
    Put(h, 77, QStringLiteral("643BANCO PINE"));
    Put(h, 95, QStringLiteral("110325"));
    Put(h, 109, QStringLiteral("00004"));
    return h;
}

QString Detalhe(const char* ocorrencia, const char* motivos = "", const char* credito = "000000")
{
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("102"));
    Put(d, 4, QStringLiteral("11222333000181"));
    Put(d, 38, QStringLiteral("DOCUMENTO-0001"));
    Put(d, 63, QStringLiteral("0000000123"));
    Put(d, 83, QStringLiteral("112"));
    Put(d, 95, QStringLiteral("00000000456"));
    Put(d, 108, QStringLiteral("2"));
    Put(d, 109, QLatin1String(ocorrencia));
    Put(d, 111, QStringLiteral("110325"));
    Put(d, 117, QStringLiteral("SEU-1"));
    Put(d, 147, QStringLiteral("100425"));
    Put(d, 153, QStringLiteral("0000000015050"));
    Put(d, 174, QStringLiteral("12"));
    Put(d, 254, QStringLiteral("0000000015050"));
    Put(d, 267, QStringLiteral("0000000000120"));
    Put(d, 378, QLatin1String(motivos));
    Put(d, 386, QLatin1String(credito));
    return d;
}

QString Trailer()
{
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    return t;
}

} // namespace

TEST(BancoPine, CheckDigitBarcodeAndPrintedTexts)
{
    TDODaBoleto boleto;
    TDODaBancoPine& l = Pine(boleto);
    TDODaTitulo& t = Titulo(boleto);
    // 0001 112 0000000123: weights 2 and 1 from the right sum 18.
    EXPECT_EQ(l.NossoNumeroFormatado(t), QStringLiteral("0000000123-2"));
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("0001/PINE001"));
    const QString codigo = l.CodigoBarras44(t);
    ASSERT_EQ(codigo.size(), 44);
    EXPECT_EQ(codigo.left(4), QStringLiteral("6439"));
    EXPECT_EQ(codigo.right(25), QStringLiteral("0001" "112" "1234567" "0000000123" "2"));
    EXPECT_EQ(boleto.Banco().LocalPagamento(),
              QStringLiteral("Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL"));
}

TEST(BancoPine, RemittanceRecords)
{
    TDODaBoleto boleto;
    Pine(boleto);
    TDODaTitulo& a = Titulo(boleto);
    a.Instrucao1 = QStringLiteral("94");
    a.Mensagem = QStringList{QStringLiteral("linha um"), QStringLiteral("linha dois"), QStringLiteral("linha tres")};
    a.PercentualMulta = 12.5;
    a.CodigoMulta = TDODaCodigoMulta::cmValorFixo;
    a.DataMulta = QDate(2025, 4, 12);
    a.SetDataProtesto(QDate(2025, 4, 20));
    a.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("Avalista SA");
    a.Sacado().SacadoAvalista().Pessoa = TDODaPessoa::pJuridica;
    for (int i = 0; i < 4; ++i)
        a.ListaDadosNFe().New().NumNFe = QStringLiteral("N%1").arg(i + 1);
    TDODaTitulo& b = Titulo(boleto, "7");
    b.SeuNumero = QStringLiteral("SEU-B");
    b.PercentualMulta = 2.5;
    b.Mensagem = QStringList{QStringLiteral("só uma")};
    b.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("   ");
    b.Sacado().CEP = QStringLiteral("123");
    b.EspecieDoc = QStringLiteral("RE");

    const QStringList l = Remessa(boleto);
    // header, detail, message, guarantor, 2 invoices, detail, message, trailer
    ASSERT_EQ(l.size(), 9);
    for (int i = 0; i < l.size(); ++i) {
        ASSERT_EQ(l[i].size(), 400) << i;
        EXPECT_EQ(Col(l[i], 395, 400).toInt(), i + 1);
    }
    EXPECT_EQ(Col(l[0], 77, 94), QStringLiteral("643BANCO PINE     "));
    EXPECT_EQ(Col(l[1], 38, 62).trimmed(), QStringLiteral("DOCUMENTO-0001"));
    EXPECT_EQ(Col(l[1], 63, 89), QStringLiteral("00000001232") + QString(16, u' '));
    EXPECT_EQ(Col(l[1], 90, 110), QStringLiteral("1000000000125002  D01"));
    // Without Seu número the document number, cut to ten characters.
    EXPECT_EQ(Col(l[1], 111, 120), QStringLiteral("DOCUMENTO-"));
    EXPECT_EQ(Col(l[1], 140, 160), QStringLiteral("6430000001N000000" "9400"));
    EXPECT_EQ(Col(l[1], 327, 334), QStringLiteral("88500120"));
    // Instruction 94: the first message line stands where the guarantor would.
    EXPECT_EQ(Col(l[1], 352, 393), QStringLiteral("LINHA UM").leftJustified(40) + QStringLiteral("10"));
    EXPECT_EQ(Col(l[2], 1, 140), QStringLiteral("20") + QStringLiteral("LINHA DOIS").leftJustified(69)
                                     + QStringLiteral("LINHA TRES").leftJustified(69));
    EXPECT_EQ(Col(l[3], 1, 1), QStringLiteral("5"));
    EXPECT_EQ(Col(l[3], 122, 123), QStringLiteral("02"));
    EXPECT_EQ(Col(l[4], 162, 164), QStringLiteral("N3 "));
    EXPECT_EQ(Col(l[5], 82, 161), QString(15, u' ') + QString(65, u'0'));
    EXPECT_EQ(Col(l[6], 90, 103), QStringLiteral("20000000025000"));
    EXPECT_EQ(Col(l[6], 111, 120), QStringLiteral("SEU-B     "));
    EXPECT_EQ(Col(l[6], 148, 149), QStringLiteral("05"));
    EXPECT_EQ(Col(l[6], 327, 334), QStringLiteral("     123"));
    EXPECT_EQ(Col(l[7], 3, 71).trimmed(), QStringLiteral("SÓ UMA"));
    EXPECT_EQ(Col(l[8], 1, 1), QStringLiteral("9"));

    // A beneficiary that lets the bank issue: eleven zeros and code 1.
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    const QStringList banco = Remessa(boleto);
    EXPECT_EQ(Col(banco[1], 63, 73), QString(11, u'0'));
    EXPECT_EQ(Col(banco[1], 108, 108), QStringLiteral("1"));
}

TEST(BancoPine, ReturnReaderAndRefusals)
{
    TDODaBoleto boleto;
    Pine(boleto);
    Ler(boleto, {Header(), Detalhe("02", "", "140425"), Detalhe("03", "AA00080444"), Trailer()});
    EXPECT_EQ(boleto.NumeroArquivo, 4);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, T::toRetornoRegistroConfirmado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t.NumeroDocumento.trimmed(), QStringLiteral("DOCUMENTO-0001"));
    EXPECT_EQ(t.SeuNumero.trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(t.CaracTitulo, TDODaCaracTitulo::tcVinculada);
    EXPECT_EQ(t.ValorRecebido, platform::Currency::FromString(QStringLiteral("151.70"), u'.'));
    EXPECT_EQ(t.DataCredito, QDate(2025, 4, 14));
    // "AA" and "00" are skipped; columns 386-387 are both the fifth motive and the credit date
    // (here "00": no motive, no date).
    TDODaTitulo& r = boleto.ListadeBoletos(1);
    EXPECT_EQ(r.MotivoRejeicaoComando, (QStringList{QStringLiteral("08"), QStringLiteral("04")}));
    EXPECT_EQ(r.DescricaoMotivoRejeicaoComando.at(0), QStringLiteral("08-Nome do sacado não informado "));
    EXPECT_FALSE(r.DataCredito.isValid());

    boleto.Cedente().CodigoCedente = QStringLiteral("OUTRO");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, {Header(), Detalhe("02"), Trailer()}); }),
              QStringLiteral("Código da Empresa do arquivo inválido PINE001 c:OUTRO"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {Header(), Detalhe("02")}); }),
              QStringLiteral("retorno.ret: a última linha não é o trailer do arquivo de retorno"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
    boleto.Cedente().CodigoCedente = QStringLiteral("PINE001");
    boleto.Cedente().SetCNPJCPF(QStringLiteral("33.000.167/0001-01"));
    EXPECT_NE(MessageOf<EDODaBoleto>([&] { Ler(boleto, {Header(), Detalhe("02"), Trailer()}); })
                  .indexOf(QStringLiteral("11222333000181 do arquivo não corresponde")),
              -1);
}

TEST(BancoPine, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoPine& l = Pine(boleto);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(1), T::toRetornoRegistroConfirmado);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoRegistroConfirmado), QStringLiteral("02"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoRegistroConfirmado), QStringLiteral("Entrada Confirmada"));
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(96), T::toRetornoTarifaInstrucao);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(77), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoBaixaRejeitada, 8),
              QStringLiteral("08-Solicitação de baixa para título em float"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 7), QStringLiteral("07 - Outros Motivos"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 3), QStringLiteral("03 - Outros Motivos"));
}
