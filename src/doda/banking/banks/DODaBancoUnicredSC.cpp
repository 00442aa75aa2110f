#include "DODaBancoUnicredSC.h"

#include "doda/banking/boleto/DODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;

TDODaBancoUnicredSC::TDODaBancoUnicredSC(TDODaBanco* AOwner) : TDODaBancoUnicredRS(AOwner)
{
    Digito = 2;
    Nome = u"BRADESCO"_s;
    Numero = 237;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    CodigoSistemaCNAB400 = u"MX"_s;
    ModuloMultiplicadorFinal = 7;
}

QString TDODaBancoUnicredSC::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(OnlyNumber(c.Agencia()), TamanhoAgencia, u'0') + doda::PadLeft(titulo.Carteira().mid(1, 2), 2, u'0')
           + doda::PadLeft(titulo.NossoNumero(), 11, u'0') + doda::PadLeft(c.Conta().right(7), 7, u'0') + u'0';
}

QString TDODaBancoUnicredSC::CodigoEspecieDocumento(const TDODaTitulo& titulo)
{
    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
                     {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"}};
    const QString especie = TrimCtrl(titulo.EspecieDoc);
    for (const auto& e : kEspecies)
        if (especie == QLatin1String(e.especie))
            return QLatin1String(e.codigo);
    return titulo.EspecieDoc;
}

void TDODaBancoUnicredSC::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    const bool multa = titulo.PercentualMulta > 0;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Brancos(2, 20)
        .Fixo(21, 25, u"00090"_s)
        .Num(26, 29, StrToIntDef(OnlyNumber(c.Agencia()), 0), u"Agência"_s)
        .Num(30, 36, StrToIntDef(OnlyNumber(c.Conta()), 0), u"Conta"_s)
        .Fixo(37, 37, c.ContaDigito, u"Dígito da conta"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(63, 65, u"000"_s)
        .Fixo(66, 66, multa ? u"2"_s : u"0"_s, u"Código da multa"_s)
        .Num(67, 70, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Percentual da multa"_s)
        .Num(71, 81, nossoNumero, u"Nosso número"_s)
        .Num(82, 82, digito, u"Dígito do nosso número"_s)
        .Valor(83, 92, titulo.ValorDescontoAntDia, u"Desconto por dia de antecipação"_s)
        .Fixo(93, 93, u"2"_s)
        .Brancos(94, 105)
        .Fixo(106, 106, u"2"_s)
        .Brancos(107, 108)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 147)
        .Alfa(148, 149, CodigoEspecieDocumento(titulo), u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, CodigoInstrucoesProtestoBaixa(titulo), u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo), u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyCPFCNPJAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 326, titulo.Mensagem.value(0), u"Primeira mensagem"_s)
        .Alfa(327, 334, sacado.CEP, u"CEP do pagador"_s)
        .Alfa(335, 354, sacado.Bairro, u"Bairro do pagador"_s)
        .Alfa(355, 392, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(393, 394, sacado.UF, u"UF do pagador"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
    // The message record of the layout base (not Unicred RS's own).
    const QString mensagem = TDODaBancoClass::GerarRegistroMensagemCNAB400(titulo, int(linhas.size()));
    if (!mensagem.isEmpty())
        linhas.append(Maiusculas(mensagem));
}

} // namespace doda
