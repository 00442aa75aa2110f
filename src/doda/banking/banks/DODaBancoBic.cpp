#include "DODaBancoBic.h"

#include "DODaBancoApoio.h"
#include "DODaBancoCodigosComuns.h"
#include "DODaBancoMotivosComuns.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

using comuns::kRemessa;

const CodigoTipo kBicRetorno[] = {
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
    {22, T::toRetornoTituloPagamentoCancelado},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoEntradaRejeitaCEPIrregular},
    {27, T::toRetornoBaixaRejeitada},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada},
    {32, T::toRetornoComandoRecusado},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados},
    {34, T::toRetornoRetiradoDeCartorio},
    {35, T::toRetornoDesagendamentoDebitoAutomatico},
};

const Texto kDescricoes[] = {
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
    {32, "32-Instrução Rejeitada"},
    {33, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, "35-Desagendamento do débito automático"},
};

} // namespace

TDODaBancoBic::TDODaBancoBic(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Bradesco");
}

QString TDODaBancoBic::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const int r = CalcularModulo11(titulo.Carteira() + c.Modalidade.mid(1, 2) + c.CodigoCedente + titulo.NossoNumero(), 7).resto;
    if (r == 1)
        return u"P"_s;
    return r == 0 ? u"0"_s : QString::number(11 - r);
}

QString TDODaBancoBic::CalcularDigitoNossoNumeroRemessa(TDODaTitulo& titulo)
{
    const int r = CalcularModulo11(Cedente().Modalidade + titulo.NossoNumero(), 9).resto;
    if (r == 0 || r == 10)
        return u"1"_s;
    return r == 1 ? u"0"_s : QString::number(11 - r);
}

QString TDODaBancoBic::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString campo = doda::PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + titulo.Carteira() + c.Modalidade.mid(1, 2)
                          + c.CodigoCedente + titulo.NossoNumero() + doda::PadLeft(c.Conta().right(7), 7, u'0') + u"0"_s;
    // Parts of other widths would shift the free field: such a barcode is never printed.
    bool digitos = campo.size() == 25;
    for (const QChar ch : campo)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do Bic tem de ter 25 dígitos: \"%1\""_s.arg(campo));
    const QString corpo = CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + campo;
    return u"2379"_s + CalcularDigitoModulo11(u"2379"_s + corpo) + corpo;
}

QString TDODaBancoBic::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return titulo.Carteira() + u'/' + c.Modalidade.mid(1, 2) + c.CodigoCedente + titulo.NossoNumero() + u'-'
           + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoBic::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoBic::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA02"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 36, c.CodigoTransmissao, u"Código de transmissão"_s)
        .Brancos(37, 43)
        .Num(44, 46, c.Modalidade, u"Modalidade"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"320"_s)
        .Alfa(80, 94, u"BICBANCO"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Fixo(101, 105, u"01600"_s)
        .Fixo(106, 108, u"BPI"_s)
        .Num(109, 115, numeroRemessa, u"Número da remessa"_s)
        .Brancos(116, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoBic::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();

    const QString nosso = titulo.NossoNumero();
    const QString digito = c.ResponEmissao != TDODaResponEmissao::tbCliEmite && nosso.isEmpty()
                               ? u"0"_s : CalcularDigitoNossoNumeroRemessa(titulo);
    // Carteira 09 is code 4; another carteira gives its last digit (the field holds one).
    const QString carteira = doda::PadLeft(titulo.Carteira().trimmed(), 2, u'0');
    const QString codigoCarteira = carteira == u"09"_s ? u"4"_s : carteira.right(1);
    const QString comando = CodigoDe(kRemessa, titulo.OcorrenciaOriginal().Tipo, u"01"_s);

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : especies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    const QDate vencimento = titulo.Vencimento();
    QString instrucoes, diasProtesto = u"  "_s;
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento) {
        instrucoes = u"0700"_s;
        diasProtesto = IntToStrZeroCampo(vencimento.daysTo(titulo.DataProtesto()), 2, u"Dias de protesto"_s);
    } else if (comando == u"31"_s) {
        instrucoes = u"9999"_s;
    } else {
        instrucoes = doda::PadLeft(titulo.Instrucao1.trimmed(), 2, u'0') + doda::PadLeft(titulo.Instrucao2.trimmed(), 2, u'0');
    }

    const QString inscricao = c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s;
    QString pessoa = u"99"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;
    QString tipoAvalista = u"  "_s;
    if (!a.NomeAvalista.trimmed().isEmpty())
        tipoAvalista = OnlyNumber(a.CNPJCPF).size() == 14 ? u"02"_s : u"01"_s;
    const QDate dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto >= QDate(2000, 1, 1)
                                   ? titulo.DataDesconto : QDate();
    const QString documentoCedente = OnlyAlphaNum(c.CNPJCPF()).toUpper();

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& tipo) -> TDODaRegistroCNAB& {
        return r.Fixo(1, 1, tipo)
            .Fixo(2, 3, inscricao, u"Tipo de inscrição da empresa"_s)
            .Num(4, 18, documentoCedente, u"CNPJ/CPF da empresa"_s)
            .Num(19, 28, c.CodigoTransmissao, u"Código de transmissão"_s)
            .Brancos(29, 37)
            .Brancos(38, 62)
            .Fixo(63, 63, u"0"_s)
            .Alfa(64, 70, nosso + digito, u"Nosso número"_s)
            .Brancos(71, 107);
    };

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    inicio(r, u"1"_s)
        .Fixo(108, 108, codigoCarteira, u"Carteira"_s)
        .Fixo(109, 110, comando, u"Código do comando"_s)
        .Alfa(111, 120, titulo.SeuNumero, u"Seu número"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"320"_s)
        .Fixo(143, 147, u"00900"_s)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, instrucoes, u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, pessoa, u"Tipo de inscrição do pagador"_s)
        .Num(221, 235, OnlyAlphaNum(s.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(236, 275, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(276, 315, s.Logradouro + s.Numero, u"Endereço do pagador"_s)
        .Alfa(316, 327, s.Bairro, u"Bairro do pagador"_s)
        // The CEP's digits: a hyphen typed in it would push the last digit out of the field.
        .Alfa(328, 335, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Alfa(336, 350, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(351, 352, s.UF, u"UF do pagador"_s)
        .Fixo(353, 353, titulo.PercentualMulta > 0 ? u"2"_s : u"3"_s, u"Código da multa"_s)
        .Data(354, 359, vencimento.isValid() ? vencimento.addDays(1) : QDate(), u"Data da multa"_s)
        .Num(360, 372, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
        .Brancos(373, 391)
        .Fixo(392, 393, diasProtesto, u"Dias de protesto"_s)
        .Fixo(394, 394, u"9"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);

    TDODaRegistroCNAB r2 = Registro(u"Detalhe 2 CNAB 400"_s, 400);
    inicio(r2, u"2"_s)
        .Alfa(108, 147, s.NomeSacado, u"Nome do pagador"_s)
        .Fixo(148, 149, tipoAvalista, u"Tipo de inscrição do sacador avalista"_s)
        .Num(150, 164, OnlyNumber(a.CNPJCPF), u"CNPJ/CPF do sacador avalista"_s)
        .Brancos(165, 204)
        .Brancos(205, 394)
        .Num(395, 400, linhas.size() + 2, u"Sequência do registro"_s);
    const QString primeiro = Maiusculas(r.Texto());
    const QString segundo = Maiusculas(r2.Texto());
    linhas.append(primeiro);
    linhas.append(segundo);
}


// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoBic::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kRemessa, codigo, T::toRemessaRegistrar);
}

TDODaTipoOcorrencia TDODaBancoBic::CodigoParaTipoOcorrencia(int codigo)
{
    if (codigo == 99)
        return T::toRetornoRegistroRecusado;
    return TipoDe(kBicRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoBic::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kBicRetorno, tipo, u"01"_s);
}

QString TDODaBancoBic::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kDescricoes, TipoOcorrenciaParaCodigo(tipo).toInt());
}

QString TDODaBancoBic::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    const QString texto = MotivoComum(tipo, motivo);
    return texto.isEmpty() ? doda::PadLeft(QString::number(motivo), 2, u'0').left(2) + u" - Outros Motivos"_s : texto;
}

QString TDODaBancoBic::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    return DescricaoMotivoRejeicao(tipo, StrToIntDef(motivo, 0));
}

// ---------------------------------------------------------------- return files

void TDODaBancoBic::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    if (linhas.isEmpty())
        return;
    ConferirTrailer(linhas, Boleto().NomeArqRetorno, false);
    TDODaBancoClass::LerArquivoRetornoCNAB400(linhas);
}

void TDODaBancoBic::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    if (linhas.isEmpty())
        return;
    ConferirTrailer(linhas, Boleto().NomeArqRetorno, true);
    TDODaBancoClass::LerArquivoRetornoCNAB240(linhas);
}

} // namespace doda
