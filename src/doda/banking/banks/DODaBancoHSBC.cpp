#include "DODaBancoHSBC.h"

#include "DODaBancoApoio.h"
#include "DODaBancoCodigosComuns.h"
#include "DODaBancoMotivosComuns.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

// 11 - remainder, 0 for the remainders 0 and 1, with weights 2 up to `peso`.
QString DigitoHSBC(const QString& digitos, int peso = 9)
{
    const int r = CalcularModulo11(digitos, peso).resto;
    return r <= 1 ? u"0"_s : QString::number(11 - r);
}

const CodigoTipo kHSBCRetorno[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {6, T::toRetornoLiquidado},
    {9, T::toRetornoBaixadoViaArquivo},
    {10, T::toRetornoBaixadoInstAgencia},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoLiquidado},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, T::toRetornoAcertoDepositaria},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoAcertoControleParticipante},
    {22, T::toRetornoRecebimentoInstrucaoAlterarDados},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoEntradaRejeitaCEPIrregular},
    {27, T::toRetornoBaixaRejeitada},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada},
    {31, T::toRetornoLiquidadoPorConta},
    {32, T::toRetornoComandoRecusado},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados},
    {34, T::toRetornoRetiradoDeCartorio},
    {35, T::toRetornoDesagendamentoDebitoAutomatico},
    {38, T::toRetornoLiquidadoSemRegistro},
    {99, T::toRetornoRegistroRecusado},
};

// The code of each kind (the first of the codes above, 16 standing for payment by cheque).
const CodigoTipo kHSBCCodigos[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {6, T::toRetornoLiquidado},
    {9, T::toRetornoBaixadoViaArquivo},
    {10, T::toRetornoBaixadoInstAgencia},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoTituloPagoEmCheque},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, T::toRetornoAcertoDepositaria},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoAcertoControleParticipante},
    {22, T::toRetornoRecebimentoInstrucaoAlterarDados},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoEntradaRejeitaCEPIrregular},
    {27, T::toRetornoBaixaRejeitada},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada},
    {31, T::toRetornoLiquidadoPorConta},
    {32, T::toRetornoComandoRecusado},
    {34, T::toRetornoRetiradoDeCartorio},
    {35, T::toRetornoDesagendamentoDebitoAutomatico},
    {38, T::toRetornoLiquidadoSemRegistro},
};

const Texto kHSBCDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação normal"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {10, "10-Baixado conforme instruções da Agência"},
    {11, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Titulo Pago em Cheque - Vinculado"},
    {17, "17-Liquidação após baixa ou Título não registrado"},
    {18, "18-Acerto de Depositária"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, "21-Acerto do Controle do Participante"},
    {22, "22-Titulo com Pagamento Cancelado"},
    {23, "23-Entrada do Título em Cartório"},
    {24, "24-Entrada rejeitada por CEP Irregular"},
    {27, "27-Baixa Rejeitada"},
    {28, "28-Débito de tarifas/custas"},
    {29, "29-Ocorrências do Sacado"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {31, "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    {32, "32-Instrução Rejeitada"},
    {34, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, "35-Desagendamento do débito automático"},
    {38, "38-Liquidação de título não registrado - em dinheiro"},
};

using comuns::kRemessa;

} // namespace

TDODaBancoHSBC::TDODaBancoHSBC(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 399;
    Digito = 9;
    TamanhoMaximoNossoNum = 13;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("HSBC");
}

bool TDODaBancoHSBC::EhCSB(const QString& carteira)
{
    return carteira == u"CSB"_s || carteira == u"1"_s;
}

bool TDODaBancoHSBC::EhCNR(const QString& carteira)
{
    return carteira == u"CNR"_s || carteira == u"2"_s;
}

int TDODaBancoHSBC::AjustarNossoNumero(const QString& carteira, const QString&, const QString&)
{
    const QString c = carteira.trimmed();
    if (c.isEmpty())
        throw platform::Exception(u"Banco HSBC requer que a carteira seja informada antes do Nosso Número."_s);
    // A CSB slip has five digits; the layout's own maximum stays for every other slip.
    return EhCSB(c) ? 5 : TamanhoMaximoNossoNum;
}

QString TDODaBancoHSBC::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const QString n = doda::PadLeft(titulo.NossoNumero().right(13), 13, u'0');
    const QString d1 = DigitoHSBC(n);
    bool ok = false;
    const qint64 cedente = Cedente().CodigoCedente.toLongLong(&ok);
    if (!ok)
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(Cedente().CodigoCedente));
    const QDate v = titulo.Vencimento();
    const qint64 data = v.isValid() ? v.toString(u"ddMMyy"_s).toLongLong() : 0;
    const qint64 soma = QString(n + d1 + u"4"_s).toLongLong() + cedente + data;
    return d1 + u"4"_s + DigitoHSBC(QString::number(soma));
}

QString TDODaBancoHSBC::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const QString nosso = titulo.NossoNumero();
    if (EhCSB(titulo.Carteira())) {
        const QString base = nosso.size() < 6
                                 ? doda::PadLeft(Cedente().Convenio.trimmed(), 5, u'0') + nosso.right(5)
                                 : nosso.right(10);
        return base.right(10) + DigitoHSBC(base, 7);
    }
    return nosso + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoHSBC::AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return EhCSB(titulo.Carteira()) ? c.Agencia() + u'-' + c.CodigoCedente : c.CodigoCedente;
}

QString TDODaBancoHSBC::FormatarDataJuliana(const QDate& data)
{
    if (!data.isValid())
        return u"0000"_s;
    return IntToStrZero(data.dayOfYear(), 3) + QString::number(data.year()).right(1);
}

QString TDODaBancoHSBC::CodigoBarras44(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const TDODaCedente& c = Cedente();
    QString campo;
    if (EhCSB(titulo.Carteira())) {
        campo = doda::PadLeft(NossoNumeroFormatado(t), 13, u'0').right(11)
                + doda::PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + doda::PadLeft(OnlyNumber(c.Conta()), 5, u'0')
                + doda::PadLeft(OnlyNumber(c.ContaDigito), 2, u'0') + u"00"_s + u"1"_s;
    } else if (EhCNR(titulo.Carteira())) {
        campo = doda::PadLeft(c.CodigoCedente.trimmed(), 7, u'0')
                + doda::PadLeft(titulo.NossoNumero().right(13), 13, u'0')
                + FormatarDataJuliana(titulo.Vencimento()) + u"2"_s;
    } else {
        throw platform::Exception(u"Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""_s);
    }
    bool digitos = campo.size() == 25;
    for (const QChar ch : campo)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do HSBC tem de ter 25 dígitos: \"%1\""_s.arg(campo));
    const QString corpo = CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + campo;
    return u"3999"_s + CalcularDigitoModulo11(u"3999"_s + corpo) + corpo;
}

// ---------------------------------------------------------------- CNAB 400 remittance

TDODaTipoOcorrencia TDODaBancoHSBC::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoHSBC::RemessaOcorrencia(TDODaTipoOcorrencia tipo) const
{
    return CodigoDe(kRemessa, tipo, u"01"_s);
}

namespace {

QString Agencia4(const TDODaCedente& c)
{
    return OnlyNumber(c.Agencia());
}

QString Conta7(const TDODaCedente& c)
{
    return OnlyNumber(c.Conta()) + c.ContaDigito;
}

} // namespace

void TDODaBancoHSBC::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Fixo(27, 27, u"0"_s)
        .Num(28, 31, Agencia4(c), u"Agência"_s)
        .Fixo(32, 33, u"55"_s)
        .Num(34, 37, Agencia4(c), u"Agência"_s)
        .Num(38, 44, Conta7(c), u"Conta"_s)
        .Brancos(45, 46)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"399"_s)
        .Alfa(80, 94, u"HSBC"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Fixo(101, 105, u"01600"_s)
        .Fixo(106, 108, u"BPI"_s)
        .Brancos(109, 110)
        .Fixo(111, 117, u"LANCV08"_s)
        .Brancos(118, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoHSBC::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const QString ocorrencia = RemessaOcorrencia(titulo.OcorrenciaOriginal().Tipo);
    const QDate dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto >= QDate(2000, 1, 1)
                                   ? titulo.DataDesconto : QDate();
    const QString nosso = OnlyNumber(NossoNumeroFormatado(titulo));

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DP", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                    {"SD", "08"}, {"CE", "09"}, {"DS", "10"}, {"PD", "98"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : especies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    const bool multa = titulo.PercentualMulta > 0;
    const QString instrucao = titulo.Instrucao1.trimmed();
    const qint64 centavosMulta = RoundToEven(titulo.PercentualMulta * double(CurrencyToCents(titulo.ValorDocumento())) / 100.0);
    const qint64 percentual = RoundToEven(titulo.PercentualMulta * 100);
    const qint64 diasMora = titulo.DataMoraJuros.isValid() ? titulo.Vencimento().daysTo(titulo.DataMoraJuros) : 0;
    QString complemento = QString(13, u'0');
    if ((ocorrencia == u"04"_s || ocorrencia == u"05"_s) && Positivo(titulo.ValorAbatimento))
        complemento = IntToStrZeroCampo(CurrencyToCents(titulo.ValorAbatimento), 13, u"Valor do abatimento"_s);
    else if ((instrucao == u"15"_s || instrucao == u"16"_s) && multa)
        complemento = (titulo.DataMoraJuros.isValid() ? titulo.DataMoraJuros.toString(u"ddMMyy"_s) : u"000000"_s)
                      + IntToStrZeroCampo(percentual, 4, u"Percentual de multa"_s) + u"   "_s;
    else if (instrucao == u"22"_s && multa)
        complemento = IntToStrZeroCampo(centavosMulta, 10, u"Valor da multa"_s)
                      + IntToStrZeroCampo(diasMora, 3, u"Dias para a multa"_s);
    else if (instrucao == u"24"_s && multa)
        complemento = IntToStrZeroCampo(centavosMulta, 10, u"Valor da multa"_s) + u"000"_s;
    else if ((instrucao == u"73"_s || instrucao == u"74"_s) && multa)
        complemento = u"      "_s + IntToStrZeroCampo(percentual, 4, u"Percentual de multa"_s)
                      + IntToStrZeroCampo(diasMora, 3, u"Dias para a multa"_s);

    QString tipoSacado = u"99"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        tipoSacado = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        tipoSacado = u"02"_s;
    // The CEP's digits: a hyphen typed in it is no part of the number.
    const QString cep = OnlyNumber(s.CEP);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 3, u"102"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()).toUpper(), u"CNPJ/CPF da empresa"_s)
        .Fixo(18, 18, u"0"_s)
        .Num(19, 22, Agencia4(c), u"Agência"_s)
        .Fixo(23, 24, u"55"_s)
        .Num(25, 28, Agencia4(c), u"Agência"_s)
        .Num(29, 35, Conta7(c), u"Conta"_s)
        .Brancos(36, 37)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        // The CSB nosso número and its digit; a CNR one (16 digits) does not fit and is refused.
        .Fixo(63, 73, nosso, u"Nosso número"_s)
        .Data(74, 79, dataDesconto, u"Data do desconto"_s)
        .Num(80, 90, CurrencyToCents(titulo.ValorDesconto), u"Valor do desconto"_s)
        .Data(91, 96, dataDesconto, u"Data do desconto"_s)
        .Num(97, 107, CurrencyToCents(titulo.ValorDesconto), u"Valor do desconto"_s)
        .Fixo(108, 108, u"1"_s)
        .Fixo(109, 110, ocorrencia, u"Código da ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"399"_s)
        .Fixo(143, 147, u"00000"_s)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1, u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2, u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Fixo(206, 218, complemento, u"Abatimento ou multa"_s)
        .Fixo(219, 220, tipoSacado, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 312, s.Logradouro + s.Numero + s.Complemento, u"Endereço do pagador"_s)
        .Brancos(313, 314)
        .Alfa(315, 326, s.Bairro, u"Bairro do pagador"_s)
        .Num(327, 331, cep.left(5), u"CEP do pagador"_s)
        .Num(332, 334, cep.mid(5, 3), u"Sufixo do CEP"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, s.UF, u"UF do pagador"_s)
        .Alfa(352, 390, s.NomeSacadorAvalista(), u"Sacador avalista"_s)
        .Fixo(391, 391, c.ResponEmissao != TDODaResponEmissao::tbCliEmite ? u"S"_s : u" "_s)
        .Alfa(392, 393,
              titulo.DataProtesto().isValid()
                  ? IntToStrZeroCampo(std::abs(titulo.Vencimento().daysTo(titulo.DataProtesto())), 2, u"Prazo de protesto"_s)
                  : QString(),
              u"Prazo de protesto"_s)
        .Fixo(394, 394, u"9"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}


// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoHSBC::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kHSBCRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoHSBC::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kHSBCCodigos, tipo, u"02"_s);
}

QString TDODaBancoHSBC::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kHSBCDescricoes, TipoOcorrenciaParaCodigo(tipo).toInt());
}

QString TDODaBancoHSBC::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    const QString texto = MotivoComum(tipo, motivo);
    return texto.isEmpty() ? OutrosMotivos(motivo) : texto;
}

// ---------------------------------------------------------------- return files

void TDODaBancoHSBC::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString nome = h.Alfa(47, 76).trimmed();
    const QString codigo = h.Alfa(109, 119);
    const QString agencia = h.Alfa(28, 31).trimmed();
    const QString conta = h.Alfa(38, 42).trimmed();
    const QString contaDigito = h.Alfa(43, 44);
    boleto.NumeroArquivo = h.Num(389, 393);
    boleto.DataArquivo = DataDe(h, 95, 100);
    const bool cnr = h.Alfa(12, 26).trimmed() == u"COBRANCA CNR"_s;
    if (!cnr)
        boleto.DataCreditoLanc = DataDe(h, 120, 125);

    const TDODaLinhaCNAB d1(linhas.at(1), 1);
    const int tipo = d1.Num(2, 3);
    const QString documento = tipo == 11 ? d1.Alfa(7, 17) : tipo == 14 ? d1.Alfa(4, 17) : QString();

    if (!boleto.LeCedenteRetorno) {
        auto numero = [](const QString& t, qint64 padrao) {
            bool ok = false;
            const qint64 v = t.trimmed().toLongLong(&ok);
            return ok ? v : padrao;
        };
        if (!documento.isEmpty() && documento != OnlyAlphaNum(cedente.CNPJCPF()).toUpper())
            throw EDODaBoleto(u"CNPJ\\CPF do arquivo inválido"_s);
        const QString codigoCedente = OnlyNumber(cedente.CodigoCedente);
        if (numero(codigo, -1) != numero(codigoCedente, 0))
            throw EDODaBoleto(u"Cedente do arquivo inválido\r\rInformado = "_s + codigoCedente + u"\rEsperado = "_s + codigo);
        if (agencia != OnlyNumber(cedente.Agencia()))
            throw EDODaBoleto(u"Agencia do arquivo inválido\r\rInformado = "_s + OnlyNumber(cedente.Agencia())
                              + u"\rEsperado = "_s + agencia);
        if (numero(conta, -1) != numero(cedente.Conta(), 0))
            throw EDODaBoleto(u"Conta do arquivo inválido\r\rInformado = "_s + QString::number(numero(cedente.Conta(), 0))
                              + u"\rEsperado = "_s + QString::number(numero(conta, 0)));
    }

    // The person kind first: the CNPJ/CPF setter reads a document by it.
    cedente.TipoInscricao = tipo == 11 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    cedente.Nome = nome;
    // A line without a document (a file of only a header and a trailer) keeps the beneficiary's.
    if (!cnr && !documento.trimmed().isEmpty())
        cedente.SetCNPJCPF(documento);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito.clear();
    cedente.SetConta(conta);
    cedente.ContaDigito = contaDigito;

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = cnr ? l.Alfa(117, 122) : l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        QString textoOcorrencia = l.Alfa(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(textoOcorrencia, 0));
        if (textoOcorrencia == u"  "_s)
            textoOcorrencia = u"00"_s;
        const int ocorrencia = NumeroEstrito(textoOcorrencia);
        if (ocorrencia == 19) {
            const QString aceite = l.Alfa(295, 295);
            AdicionarMotivo(titulo, aceite, aceite == u"A"_s ? u"A - Aceito"_s : u"D - Desprezado"_s);
        } else {
            static const int kSempre[] = {2, 6, 9, 10, 15, 17};
            const bool sempre = std::find(std::begin(kSempre), std::end(kSempre), ocorrencia) != std::end(kSempre);
            for (int m = 0; m < 5; ++m) {
                QString motivo = l.Alfa(319 + 2 * m, 320 + 2 * m);
                if (motivo == u"  "_s)
                    motivo = u"00"_s;
                const int numero = NumeroEstrito(motivo);
                if (m == 0 && !sempre && numero == 0)
                    AdicionarMotivo(titulo, u"00"_s, u"Sem Motivo"_s);
                else if (m == 0 || numero != 0)
                    AdicionarMotivo(titulo, motivo, DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, numero));
            }
        }
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = platform::Currency();
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = platform::Currency();
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.SetCarteira(l.Alfa(108, 108));
        titulo.SetNossoNumero(cnr ? l.Alfa(63, 75) : l.Alfa(127, 137));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorOutrasDespesas = platform::Currency();
        if (cnr && l.Num(83, 88) != 0)
            titulo.DataCredito = DataDe(l, 83, 88);
    }
}

void TDODaBancoHSBC::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Alfa(1, 3) != u"399"_s)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, true);
    const TDODaLinhaCNAB lote(linhas.at(1), 1);

    const QString agencia = h.Alfa(53, 57).trimmed();
    const QString conta = h.Alfa(59, 70).trimmed();
    const QString contaDigito = h.Alfa(71, 71);
    const QString nome = h.Alfa(73, 102).trimmed();
    boleto.NumeroArquivo = h.Num(158, 163);
    boleto.DataArquivo = DataDe(h, 144, 151);
    if (lote.Num(200, 205) != 0)
        boleto.DataCreditoLanc = DataDe(lote, 200, 207);
    const QString documento = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica
                                  ? lote.Alfa(19, 33).trimmed().right(14)
                                  : lote.Alfa(23, 33).trimmed().right(11);
    ValidarCedenteRetorno(agencia, conta + contaDigito, documento, true);
    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = lote.Alfa(18, 18) == u"1"_s ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = u"0"_s;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = conta + contaDigito;
    }
    boleto.LimparListadeBoletos();

    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s) {
            titulo = &boleto.AdicionarTitulo();
            titulo->SeuNumero = l.Alfa(59, 73).trimmed();
            titulo->NumeroDocumento = l.Alfa(59, 73);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(16, 17), 0));
            titulo->SetVencimento(DataDe(l, 74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->SetCarteira(l.Alfa(58, 58));
            titulo->SetNossoNumero(l.Alfa(38, 50));
            titulo->CodigoLiquidacao = l.Alfa(214, 223);
            for (int m = 0; m < 5; ++m) {
                const QString motivo = l.Alfa(214 + 2 * m, 215 + 2 * m);
                if (!motivo.trimmed().isEmpty())
                    AdicionarMotivo(*titulo, motivo,
                                    DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
            }
            const int banco = l.Num(97, 99, -1);
            titulo->Liquidacao().Banco = banco == 0 ? Numero : banco;
            titulo->Liquidacao().Agencia = l.Alfa(100, 104);
            titulo->Liquidacao().Origem.clear();
            titulo->Liquidacao().FormaPagto.clear();
        } else if (segmento == u"U"_s && titulo) {
            if (l.Num(138, 143) != 0)
                titulo->DataOcorrencia = DataDe(l, 138, 145);
            if (l.Num(146, 151) != 0)
                titulo->DataCredito = DataDe(l, 146, 153);
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorPago = l.Valor(78, 92);
            titulo->ValorRecebido = l.Valor(93, 107);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
        }
    }
}

} // namespace doda
