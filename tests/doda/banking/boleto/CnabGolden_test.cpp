// The bank files and bank constants as users get them, byte for byte, against the expected files
// of tests/fixtures/cnab: remittances of the bare layout and of the test layout (three slips,
// clock 2015-12-15 08:00), the field operations of those slips, a CNAB 400 and a CNAB 240 return
// read back, and the constants every collection kind's layout starts with.
#include "BancoTeste.h"

#include "platform/base/Cp1252.h"
#include "support/golden.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

using namespace doda;
using namespace doda::teste;
using testsupport::ExpectGolden;

namespace {

QString Arquivo(const QString& relativo)
{
    return testsupport::FixtureRoot(QStringLiteral("cnab")) + QLatin1Char('/') + relativo;
}

QString Iso(const QDate& dia)
{
    return dia.isValid() ? dia.toString(Qt::ISODate) : QString();
}

// A test layout that counts its CNAB 240 batch as a bank layout does, so that the trailer's
// counters and total are pinned too.
class TBancoContador : public TBancoTeste {
public:
    using TBancoTeste::TBancoTeste;
    QString GerarDetalheRemessaCNAB240(TDODaTitulo& t) override
    {
        QtdRegsLote += 2;
        QtdRegsCobranca += 1;
        VlrRegsCobranca += t.ValorDocumento();
        return TBancoTeste::GerarDetalheRemessaCNAB240(t);
    }
};

void Cedente(TDODaBoleto& boleto)
{
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria São João");
    c.CodigoCedente = QStringLiteral("12345");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("1234567"));
    c.ContaDigito = QStringLiteral("8");
    c.Convenio = QStringLiteral("4321");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2015, 12, 15), QTime(8, 0)); };
}

// Three slips that differ in what the base field operations look at.
void Titulos(TDODaBoleto& boleto)
{
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QStringLiteral("09"));
        t.SetNossoNumero(QStringLiteral("123"));
        t.SeuNumero = QStringLiteral("A1");
        t.NumeroDocumento = QStringLiteral("1001");
        t.SetVencimento(Dia(2016, 1, 15));
        t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("123.45"), u'.'));
        t.Sacado().NomeSacado = QStringLiteral("José Ação");
        t.Mensagem = QStringList{QStringLiteral("só a primeira")};
        t.Instrucao1 = QStringLiteral("6");
        t.Instrucao2 = QStringLiteral("2");
    }
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QStringLiteral("09"));
        t.SetNossoNumero(QStringLiteral("4567"));
        t.SeuNumero = QStringLiteral("B2");
        t.NumeroDocumento = QStringLiteral("1002");
        t.SetVencimento(Dia(2025, 2, 21));
        t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("1000.00"), u'.'));
        t.Sacado().NomeSacado = QStringLiteral("Maria");
        t.ValorMoraJuros = 2;
        t.DataMoraJuros = Dia(2025, 2, 22);
        t.PercentualMulta = 2;
        t.ValorDesconto = platform::Currency::FromString(QStringLiteral("10.00"), u'.');
        t.DataDesconto = Dia(2025, 2, 10);
        t.TipoDesconto = TDODaTipoDesconto::tdPercentualAteData;
        t.SetDataProtesto(Dia(2025, 3, 3));
        t.Mensagem = QStringList{QStringLiteral("primeira"), QStringLiteral("Atenção: linha 2"),
                                 QStringLiteral("linha 3")};
    }
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetCarteira(QStringLiteral("09"));
        t.SetNossoNumero(QStringLiteral("89"));
        t.SeuNumero = QStringLiteral("C3");
        t.NumeroDocumento = QStringLiteral("1003");
        t.SetVencimento(Dia(2025, 2, 22));
        t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("0.99"), u'.'));
        t.Sacado().NomeSacado = QStringLiteral("Empresa Ltda");
        t.ValorMoraJuros = 0.33;
        t.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
        t.PercentualMulta = 1.5;
        t.MultaValorFixo = true;
        t.DataMulta = Dia(2025, 3, 1);
        t.DataBaixa = Dia(2025, 4, 1);
        t.Instrucao2 = QStringLiteral("9");
        t.Mensagem = QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5"), QStringLiteral("6")};
    }
}

QByteArray Remessa(TDODaBoleto& boleto, TDODaLayoutRemessa layout)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(42, buffer);
    return buffer.data();
}

// The bare layout writes no CNAB 240 detail, so the component refuses its file: its header and
// trailers are pinned as the component gathers them, one text per slip.
QByteArray Registros240(TDODaBoleto& boleto)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    TDODaBanco& banco = boleto.Banco();
    QStringList linhas{banco.GerarHeaderRemessaCNAB240(42)};
    for (int i = 0; i < boleto.ListadeBoletosCount(); ++i)
        linhas.append(banco.GerarDetalheRemessaCNAB240(boleto.ListadeBoletos(i)));
    linhas.append(banco.GerarTrailerRemessaCNAB240(linhas));
    linhas.removeAll(QString());
    return platform::ToCp1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void Layout(TDODaBoleto& boleto, bool teste)
{
    if (teste)
        boleto.Banco().SetBancoClass(std::make_unique<TBancoContador>(&boleto.Banco()));
    Cedente(boleto);
    Titulos(boleto);
}

QString Linhas(const QStringList& linhas)
{
    return linhas.join(QStringLiteral("\n")) + QStringLiteral("\n");
}

QByteArray Bytes(const QString& texto)
{
    return texto.toUtf8();
}

QString NomeDaClasse(const TDODaBancoClass& layout)
{
    int status = 0;
    char* nome = abi::__cxa_demangle(typeid(layout).name(), nullptr, nullptr, &status);
    const QString texto = status == 0 ? QString::fromLatin1(nome) : QString::fromLatin1(typeid(layout).name());
    std::free(nome);
    return texto;
}

} // namespace

TEST(CnabGolden, RemittancesOfTheBareAndTheTestLayout)
{
    for (const bool teste : {false, true}) {
        const QString pasta = teste ? QStringLiteral("teste/") : QStringLiteral("nenhum/");
        {
            TDODaBoleto boleto;
            Layout(boleto, teste);
            ExpectGolden(Arquivo(pasta + QStringLiteral("remessa400.rem")), Remessa(boleto, TDODaLayoutRemessa::c400));
        }
        {
            TDODaBoleto boleto;
            Layout(boleto, teste);
            ExpectGolden(Arquivo(pasta + QStringLiteral("remessa240.rem")),
                         teste ? Remessa(boleto, TDODaLayoutRemessa::c240) : Registros240(boleto));
        }
    }
}

// What the base field operations give for the three slips: codes, dates in the bank formats,
// values, the message record and the barcode's due-date factor.
TEST(CnabGolden, FieldOperationsOfTheThreeSlips)
{
    TDODaBoleto boleto;
    Layout(boleto, true);
    TDODaBancoClass& b = boleto.Banco().BancoClass();
    QStringList out;
    for (int i = 0; i < boleto.ListadeBoletosCount(); ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        out << QStringLiteral("[%1]").arg(t.SeuNumero);
        out << QStringLiteral("Fator=") + b.CalcularFatorVencimento(t.Vencimento());
        out << QStringLiteral("InstrucoesProtestoBaixa=") + b.CodigoInstrucoesProtestoBaixa(t);
        out << QStringLiteral("CodigoMora=") + b.CodigoMora(t);
        out << QStringLiteral("DataMora=") + b.FormatarDataValorMora(t, QStringLiteral("ddmmyyyy"));
        out << QStringLiteral("CodigoDesconto=") + b.CodigoDesconto(t);
        out << QStringLiteral("DataDesconto=") + b.FormatarDataValorDesconto(t, QStringLiteral("ddmmyy"));
        out << QStringLiteral("CodigoMulta=") + b.CodigoMulta(t);
        out << QStringLiteral("DataMulta=") + b.FormatarDataValorMulta(t, QStringLiteral("ddmmyyyy"));
        out << QStringLiteral("ValorMoraJuros=") + QString::number(b.CalcularValorMoraJuros(t), 'f', 4);
        out << QStringLiteral("MoraFormatada=") + b.FormatarValorMoraJuros(15, t);
        out << QStringLiteral("ValorMulta=") + QString::number(b.ValorMulta(t), 'f', 4);
        out << QStringLiteral("Mensagem=") + b.GerarRegistroMensagemCNAB400(t, 7);
    }
    ExpectGolden(Arquivo(QStringLiteral("teste/campos.txt")), Bytes(Linhas(out)));
}

namespace {

QString Retorno400()
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("00000000000000012345"));
    Put(h, 47, QStringLiteral("PADARIA"));
    Put(h, 77, QStringLiteral("237BRADESCO"));
    Put(h, 95, QStringLiteral("151215"));
    Put(h, 109, QStringLiteral("00042"));
    Put(h, 380, QStringLiteral("161215"));
    Put(h, 395, QStringLiteral("000001"));
    QStringList linhas{h};
    const struct {
        const char* seu;
        const char* nosso;
        const char* ocorrencia;
        const char* motivos;
        const char* vencimento;
        const char* valor;
        const char* credito;
    } detalhes[] = {
        {"SEU-1", "00000000123", "06", "          ", "311225", "0000000123456", "020126"},
        {"SEU-2", "00000004567", "02", "00AB      ", "000000", "0000000000001", "      "},
        {"SEU-3", "00000000089", "19", "0000000000", "010226", "0000000099999", "000000"},
    };
    for (const auto& d : detalhes) {
        QString l = Linha(400);
        Put(l, 1, QStringLiteral("102"));
        Put(l, 4, QStringLiteral("11222333000181"));
        Put(l, 22, QStringLiteral("009"));
        Put(l, 26, QStringLiteral("1234"));
        Put(l, 30, QStringLiteral("12345678"));
        Put(l, 38, QString::fromLatin1(d.seu));
        Put(l, 71, QString::fromLatin1(d.nosso));
        Put(l, 109, QString::fromLatin1(d.ocorrencia));
        Put(l, 111, QStringLiteral("101225"));
        Put(l, 117, QStringLiteral("DOC-77"));
        Put(l, 147, QString::fromLatin1(d.vencimento));
        Put(l, 153, QString::fromLatin1(d.valor));
        Put(l, 166, QStringLiteral("3410987"));
        Put(l, 176, QStringLiteral("0000000000250"));
        Put(l, 189, QStringLiteral("0000000000100"));
        Put(l, 215, QStringLiteral("0000000000011"));
        Put(l, 228, QStringLiteral("0000000000022"));
        Put(l, 241, QStringLiteral("0000000000033"));
        Put(l, 254, QStringLiteral("0000000123500"));
        Put(l, 267, QStringLiteral("0000000000044"));
        Put(l, 280, QStringLiteral("0000000000055"));
        Put(l, 295, QStringLiteral("A"));
        Put(l, 296, QString::fromLatin1(d.credito));
        Put(l, 319, QString::fromLatin1(d.motivos));
        Put(l, 395, IntToStrZero(linhas.size() + 1, 6));
        linhas << l;
    }
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9201237"));
    linhas << t;
    return doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString Retorno240()
{
    QString h = Linha(240);
    Put(h, 1, QStringLiteral("23700000"));
    Put(h, 18, QStringLiteral("211222333000181"));
    Put(h, 33, QStringLiteral("4321"));
    Put(h, 53, QStringLiteral("012345"));
    Put(h, 59, QStringLiteral("0000012345678"));
    Put(h, 73, QStringLiteral("PADARIA"));
    Put(h, 143, QStringLiteral("215122015"));
    Put(h, 158, QStringLiteral("000031"));
    QStringList linhas{h};
    const struct {
        const char* nosso;
        const char* ocorrencia;
        const char* motivos;
        const char* vencimento;
        const char* recebido;
        const char* dataOcorrencia;
    } titulos[] = {
        {"00000000321", "06", "          ", "31012026", "000000000010050", "05022026"},
        {"00000004567", "02", "00000000AA", "00000000", "000000000000000", "00000000"},
        {"00000000089", "09", "AB01      ", "29022024", "000000000099999", "01032024"},
    };
    for (const auto& d : titulos) {
        QString l = Linha(240);
        Put(l, 1, QStringLiteral("23700013"));
        Put(l, 14, QStringLiteral("T"));
        Put(l, 16, QString::fromLatin1(d.ocorrencia));
        Put(l, 39, QStringLiteral("09"));
        Put(l, 46, QString::fromLatin1(d.nosso));
        Put(l, 58, QStringLiteral("1DOC-240"));
        Put(l, 74, QString::fromLatin1(d.vencimento));
        Put(l, 82, QStringLiteral("000000000010050"));
        Put(l, 106, QStringLiteral("SEU-240"));
        Put(l, 199, QStringLiteral("000000000000150"));
        Put(l, 214, QString::fromLatin1(d.motivos));
        linhas << l;
        QString u = Linha(240);
        Put(u, 1, QStringLiteral("23700013"));
        Put(u, 14, QStringLiteral("U"));
        Put(u, 18, QStringLiteral("000000000000012"));
        Put(u, 33, QStringLiteral("000000000000034"));
        Put(u, 48, QStringLiteral("000000000000056"));
        Put(u, 63, QStringLiteral("000000000000078"));
        Put(u, 78, QString::fromLatin1(d.recebido));
        Put(u, 108, QStringLiteral("000000000000090"));
        Put(u, 123, QStringLiteral("000000000000091"));
        Put(u, 138, QString::fromLatin1(d.dataOcorrencia) + QStringLiteral("00000000") + QString::fromLatin1(d.dataOcorrencia));
        linhas << u;
    }
    QString l = Linha(240);
    Put(l, 1, QStringLiteral("23700015"));
    QString a = Linha(240);
    Put(a, 1, QStringLiteral("23799999"));
    linhas << l << a;
    return doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString Dump(TDODaBoleto& boleto)
{
    QStringList out;
    out << QStringLiteral("NumeroArquivo=%1").arg(boleto.NumeroArquivo);
    out << QStringLiteral("DataArquivo=") + Iso(boleto.DataArquivo);
    out << QStringLiteral("DataCreditoLanc=") + Iso(boleto.DataCreditoLanc);
    const TDODaCedente& c = boleto.Cedente();
    out << QStringLiteral("Cedente=%1|%2|%3|%4|%5|%6").arg(c.Nome, c.CNPJCPF(), c.Agencia(), c.Conta(), c.ContaDigito,
                                                           c.CodigoCedente);
    for (int i = 0; i < boleto.ListadeBoletosCount(); ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        out << QStringLiteral("[%1]").arg(i + 1);
        out << QStringLiteral("SeuNumero=\"%1\"").arg(t.SeuNumero);
        out << QStringLiteral("NumeroDocumento=\"%1\"").arg(t.NumeroDocumento);
        out << QStringLiteral("NossoNumero=") + t.NossoNumero();
        out << QStringLiteral("Carteira=") + t.Carteira();
        out << QStringLiteral("Ocorrencia=%1").arg(static_cast<int>(t.OcorrenciaOriginal().Tipo));
        out << QStringLiteral("Motivos=") + t.MotivoRejeicaoComando.join(u',');
        out << QStringLiteral("DescricaoMotivos=") + t.DescricaoMotivoRejeicaoComando.join(u',');
        out << QStringLiteral("Vencimento=") + Iso(t.Vencimento());
        out << QStringLiteral("DataOcorrencia=") + Iso(t.DataOcorrencia);
        out << QStringLiteral("DataCredito=") + Iso(t.DataCredito);
        out << QStringLiteral("ValorDocumento=") + t.ValorDocumento().toString(u'.');
        out << QStringLiteral("ValorIOF=") + t.ValorIOF.toString(u'.');
        out << QStringLiteral("ValorAbatimento=") + t.ValorAbatimento.toString(u'.');
        out << QStringLiteral("ValorDesconto=") + t.ValorDesconto.toString(u'.');
        out << QStringLiteral("ValorMoraJuros=") + QString::number(t.ValorMoraJuros, 'f', 4);
        out << QStringLiteral("ValorOutrosCreditos=") + t.ValorOutrosCreditos.toString(u'.');
        out << QStringLiteral("ValorOutrasDespesas=") + t.ValorOutrasDespesas.toString(u'.');
        out << QStringLiteral("ValorDespesaCobranca=") + t.ValorDespesaCobranca.toString(u'.');
        out << QStringLiteral("ValorRecebido=") + t.ValorRecebido.toString(u'.');
        out << QStringLiteral("ValorPago=") + t.ValorPago.toString(u'.');
        out << QStringLiteral("Liquidacao=%1|%2").arg(t.Liquidacao().Banco).arg(t.Liquidacao().Agencia);
        out << QStringLiteral("CaracTitulo=%1").arg(static_cast<int>(t.CaracTitulo));
    }
    return Linhas(out);
}

void Ler(TDODaBoleto& boleto, const QString& texto)
{
    QBuffer b;
    b.setData(platform::ToCp1252(texto));
    b.open(QIODevice::ReadOnly);
    boleto.LerRetorno(&b);
}

} // namespace

TEST(CnabGolden, ReturnsReadBack)
{
    {
        TDODaBoleto boleto;
        PrepararBoleto(boleto);
        Ler(boleto, Retorno400());
        ExpectGolden(Arquivo(QStringLiteral("teste/retorno400.txt")), Bytes(Dump(boleto)));
    }
    {
        TDODaBoleto boleto;
        PrepararBoleto(boleto);
        boleto.Banco().BancoClass().TamanhoCarteira = 2;
        Ler(boleto, Retorno240());
        ExpectGolden(Arquivo(QStringLiteral("teste/retorno240.txt")), Bytes(Dump(boleto)));
    }
}

// Every kind of bank: the class the bank selection builds and the constants it starts with.
TEST(CnabGolden, ConstantsOfEveryKind)
{
    QStringList out;
    for (int k = 0; k <= static_cast<int>(TDODaTipoCobranca::cobBancoSisprimeAPI); ++k) {
        TDODaBoleto boleto;
        const auto kind = static_cast<TDODaTipoCobranca>(k);
        boleto.Banco().SetTipoCobranca(kind);
        TDODaBancoClass& b = boleto.Banco().BancoClass();
        out << QStringLiteral("[%1] %2").arg(TipoCobrancaToStr(kind), NomeDaClasse(b));
        out << QStringLiteral("Numero=%1 Digito=%2 Nome=%3 NumeroCorrespondente=%4")
                   .arg(b.Numero)
                   .arg(b.Digito)
                   .arg(b.Nome)
                   .arg(b.NumeroCorrespondente);
        out << QStringLiteral("TamanhoMaximoNossoNum=%1 TamanhoAgencia=%2 TamanhoConta=%3 TamanhoCarteira=%4 "
                              "TamanhoNumeroDocumento=%5")
                   .arg(b.TamanhoMaximoNossoNum)
                   .arg(b.TamanhoAgencia)
                   .arg(b.TamanhoConta)
                   .arg(b.TamanhoCarteira)
                   .arg(b.TamanhoNumeroDocumento);
        out << QStringLiteral("LayoutVersaoArquivo=%1 LayoutVersaoLote=%2 CasasDecimaisMoraJuros=%3 "
                              "DensidadeGravacao=\"%4\" CodigoSistemaCNAB400=\"%5\" DigitosSequenciaRemessa=%6")
                   .arg(b.LayoutVersaoArquivo)
                   .arg(b.LayoutVersaoLote)
                   .arg(b.CasasDecimaisMoraJuros)
                   .arg(b.DensidadeGravacao, b.CodigoSistemaCNAB400)
                   .arg(b.DigitosSequenciaRemessa);
        out << QStringLiteral("Modulo=%1/%2/%3 CodigosMoraAceitos=\"%4\" CaracteresAceitos=\"%5\"")
                   .arg(b.ModuloMultiplicadorInicial)
                   .arg(b.ModuloMultiplicadorFinal)
                   .arg(b.ModuloMultiplicadorAtual)
                   .arg(b.CodigosMoraAceitos, b.CaracteresAceitos);
        out << QStringLiteral("LocalPagamento=") + boleto.Banco().LocalPagamento();
        out << QStringLiteral("Orientacoes=") + b.OrientacoesBanco.join(u'|');
    }
    ExpectGolden(Arquivo(QStringLiteral("tipos-cobranca.txt")), Bytes(Linhas(out)));
}
