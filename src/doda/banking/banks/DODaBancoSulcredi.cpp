#include "DODaBancoSulcredi.h"

#include "DODaBancoApoio.h"
#include "DODaBancoMotivosComuns.h"

#include <cmath>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const Ocorrencia kOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação normal"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {11, T::toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, T::toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, T::toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, T::toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, T::toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {99, T::toRetornoRegistroRecusado, ""},
};

const CodigoTipo kSulcrediRemessa[] = {
    {2, T::toRemessaBaixar},
    {3, T::toRemessaProtestoFinsFalimentares},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaConcederDesconto},
    {8, T::toRemessaCancelarDesconto},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaSustarProtestoBaixarTitulo},
    {11, T::toRemessaSustarProtestoManterCarteira},
    {12, T::toRemessaAlterarJurosMora},
    {13, T::toRemessaDispensarJuros},
    {14, T::toRemessaAlterarMulta},
    {15, T::toRemessaDispensarMulta},
    {16, T::toRemessaAlterarDesconto},
    {17, T::toRemessaNaoConcederDesconto},
    {18, T::toRemessaAlterarValorAbatimento},
    {19, T::toRemessaAlterarPrazoLimiteRecebimento},
    {20, T::toRemessaDispensarPrazoLimiteRecebimento},
    {21, T::toRemessaAlterarNumeroTituloBeneficiario},
    {22, T::toRemessaAlterarNumeroControle},
    {23, T::toRemessaAlterarDadosPagador},
    {24, T::toRemessaAlterarDadosSacadorAvalista},
    {30, T::toRemessaRecusaAlegacaoPagador},
    {31, T::toRemessaAlterarOutrosDados},
    {33, T::toRemessaAlterarDadosRateioCredito},
    {34, T::toRemessaPedidoCancelamentoDadosRateioCredito},
    {35, T::toRemessaPedidoDesagendamentoDebietoAutom},
    {40, T::toRemessaAlterarProtestoDevolucao},
    {42, T::toRemessaAlterarEspecieTitulo},
    {43, T::toRemessaTransferenciaCarteira},
    {44, T::toRemessaAlterarContratoCobran},
    {45, T::toRemessaNegativacaoSemProtesto},
    {46, T::toRemessaBaixaTituloNegativadoSemProtesto},
    {47, T::toRemessaAlterarValorTitulo},
    {48, T::toRemessaAlterarValorMinimo},
    {49, T::toRemessaAlterarValorMaximo},
    {61, T::toRemessaHibrido},
};

// Zeroes the batch counters once the trailers are built, failed or not.
struct ZerarContadores {
    TDODaBancoClass& layout;
    ~ZerarContadores()
    {
        layout.QtdRegsLote = 0;
        layout.QtdRegsCobranca = 0;
        layout.VlrRegsCobranca = platform::Currency();
    }
};

} // namespace

TDODaBancoSulcredi::TDODaBancoSulcredi(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 322;
    Digito = 0;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 2;
    DensidadeGravacao.clear();
    LayoutVersaoArquivo = 103;
    LayoutVersaoLote = 60;
    Nome = QStringLiteral("SULCREDI");
}

QString TDODaBancoSulcredi::TextoNossoNumero(const TDODaTitulo& titulo) const
{
    return doda::PadLeft(Cedente().Convenio.trimmed(), 7, u'0') + u'9'
           + doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
}

// Modulo 10 (weights 2 and 1 from the right, products above 9 adding their digits).
QString TDODaBancoSulcredi::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const QString digitos = TextoNossoNumero(titulo);
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < u'0' || c > u'9')
            continue;
        const int p = (c.unicode() - u'0') * peso;
        soma += p > 9 ? p / 10 + p % 10 : p;
        peso = peso == 2 ? 1 : 2;
    }
    return QString::number((10 - soma % 10) % 10);
}

QString TDODaBancoSulcredi::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return TextoNossoNumero(titulo) + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoSulcredi::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return Cedente().Agencia() + u'/' + Cedente().Conta();
}

QString TDODaBancoSulcredi::CodigoFormaCadastramento(const TDODaTitulo&) const
{
    return Cedente().TipoCarteira == TDODaTipoCarteira::tctSimples ? u"2"_s : u"1"_s;
}

QString TDODaBancoSulcredi::CodigoBarras44(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const QString campo = u"01"_s + doda::PadLeft(NossoNumeroFormatado(t).remove(u'-'), 23, u'0');
    const QString texto = QString::number(Numero) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + campo;
    return texto.left(4) + CalcularDigitoModulo11(texto) + texto.mid(4);
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoSulcredi::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& c = Cedente();
    const QDateTime agora = Boleto().Agora();
    const QString documento = OnlyAlphaNum(c.CNPJCPF().trimmed());
    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente())
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .AlfaDireita(33, 52, c.Convenio, u"Convênio"_s)
        .Num(53, 57, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Brancos(58, 58)
        .Num(59, 70, OnlyNumber(c.Conta()), u"Conta"_s)
        .Fixo(71, 71, c.ContaDigito.isEmpty() ? u"0"_s : c.ContaDigito.left(1))
        .Alfa(72, 72, c.DigitoVerificadorAgenciaConta, u"Dígito da agência e conta"_s)
        .Alfa(73, 102, c.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, Nome, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"HHmmss"_s))
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, LayoutVersaoArquivo, u"Versão do layout do arquivo"_s)
        .Num(167, 171, DensidadeGravacao, u"Densidade de gravação"_s)
        .Brancos(172, 240);
    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Num(14, 16, LayoutVersaoLote, u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente())
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .AlfaDireita(34, 53, c.Convenio, u"Convênio"_s)
        .Num(54, 58, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Brancos(59, 59)
        .Num(60, 71, OnlyNumber(c.Conta()), u"Conta"_s)
        .Fixo(72, 72, c.ContaDigito.isEmpty() ? u"0"_s : c.ContaDigito.left(1))
        .Alfa(73, 73, c.DigitoVerificadorAgenciaConta, u"Dígito da agência e conta"_s)
        .Alfa(74, 103, c.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaBancoSulcredi::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();
    const QString movimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);

    QString codigoMora = CodigoMora(titulo);
    QString dataMora = u"00000000"_s;
    qint64 valorMora = 0;
    const double casas = std::pow(10.0, CasasDecimaisMoraJuros);
    if (RoundToEven(titulo.ValorMoraJuros * casas) > 0) {
        dataMora = FormatarDataValorMora(titulo, u"ddmmyyyy"_s);
        valorMora = codigoMora == u"2"_s ? RoundToEven(titulo.ValorMoraJuros * casas)
                                         : RoundToEven(titulo.ValorMoraJuros * 100);
    } else {
        codigoMora = u"3"_s;
    }
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento();
    const QString nosso = NossoNumeroFormatado(titulo).remove(u'-');

    QtdRegsLote += 1;
    QtdRegsCobranca += 1;
    VlrRegsCobranca = VlrRegsCobranca + titulo.ValorDocumento();

    TDODaRegistroCNAB p = Registro(u"Segmento P"_s, 240);
    InicioSegmento(p, Numero, QtdRegsLote, u"P"_s, movimento)
        .Num(18, 22, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Brancos(23, 23)
        .Num(24, 35, OnlyNumber(c.Conta()), u"Conta"_s)
        .Num(36, 36, c.ContaDigito, u"Dígito da conta"_s)
        .Alfa(37, 37, c.DigitoVerificadorAgenciaConta, u"Dígito da agência e conta"_s)
        .Num(38, 57, nosso, u"Nosso número"_s)
        .Fixo(58, 58, CodigoCaracteristicaTitulo(titulo), u"Característica do título"_s)
        .Fixo(59, 59, CodigoFormaCadastramento(titulo))
        .Fixo(60, 60, CodigoTipoDocumento(), u"Tipo de documento"_s)
        .Fixo(61, 62, u"22"_s)
        .Alfa(63, 77, titulo.NumeroDocumento.left(15), u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 105, u"00000"_s)
        .Fixo(106, 106, u"0"_s)
        .Num(107, 108, CodigoEspecieDocumento(titulo), u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, codigoMora, u"Código de mora"_s)
        .Fixo(119, 126, dataMora, u"Data de mora"_s)
        .Num(127, 141, valorMora, u"Juros de mora"_s)
        .Fixo(142, 142, CodigoDesconto(titulo), u"Código de desconto"_s)
        .Fixo(143, 150, FormatarDataValorDesconto(titulo, u"ddmmyyyy"_s), u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto ? CodigoTipoDiasProtesto(titulo) : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, protesto ? titulo.DiasDeProtesto() : 0, u"Dias de protesto"_s)
        .Fixo(224, 224, baixa ? u"1"_s : u" "_s)
        .Fixo(225, 227, baixa ? IntToStrZeroCampo(titulo.Vencimento().daysTo(titulo.DataBaixa), 3, u"Dias para baixa"_s)
                              : u"   "_s, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Fixo(240, 240, u"1"_s);

    QtdRegsLote += 1;
    const QString cep = OnlyNumber(s.CEP);
    TDODaRegistroCNAB q = Registro(u"Segmento Q"_s, 240);
    InicioSegmento(q, Numero, QtdRegsLote, u"Q"_s, movimento)
        .Fixo(18, 18, CodigoTipoPessoaSacado(titulo).mid(1, 1), u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(s.CNPJCPF.trimmed()), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, s.NomeSacado.trimmed(), u"Nome do pagador"_s)
        .Alfa(74, 113, s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, s.Bairro.trimmed(), u"Bairro do pagador"_s)
        .Num(129, 133, cep.left(5), u"CEP do pagador"_s)
        .Num(134, 136, cep.mid(5, 3), u"Sufixo do CEP"_s)
        .Alfa(137, 151, s.Cidade.trimmed(), u"Cidade do pagador"_s)
        .Alfa(152, 153, s.UF, u"UF do pagador"_s)
        .Fixo(154, 154, CodigoTipoPessoaAvalista(titulo), u"Tipo de inscrição do avalista"_s)
        .Num(155, 169, a.CNPJCPF, u"CNPJ/CPF do avalista"_s)
        .Alfa(170, 209, a.NomeAvalista, u"Nome do avalista"_s)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 240);

    QtdRegsLote += 1;
    TDODaRegistroCNAB r = Registro(u"Segmento R"_s, 240);
    InicioSegmento(r, Numero, QtdRegsLote, u"R"_s, movimento)
        .Zeros(18, 65)
        .Fixo(66, 66, CodigoMulta(titulo), u"Código da multa"_s)
        .Fixo(67, 74, FormatarDataValorMulta(titulo, u"ddmmyyyy"_s), u"Data da multa"_s)
        .Num(75, 89, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
        .Brancos(90, 199)
        .Zeros(200, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Brancos(229, 230)
        .Fixo(231, 231, u"0"_s)
        .Brancos(232, 240);
    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

QString TDODaBancoSulcredi::GerarTrailerRemessaCNAB240(QStringList&)
{
    const ZerarContadores zerar{*this};
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, QtdRegsLote, u"Quantidade de registros do lote"_s)
        .Num(24, 29, QtdRegsCobranca, u"Quantidade de títulos"_s)
        .Valor(30, 46, VlrRegsCobranca, u"Valor total dos títulos"_s)
        .Zeros(47, 115)
        .Brancos(116, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, QtdRegsLote + 4, u"Quantidade de registros do arquivo"_s)
        .Fixo(30, 35, u"000000"_s)
        .Brancos(36, 240);
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- return file

void TDODaBancoSulcredi::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, true);
    boleto.DataArquivo = DataDe(h, 144, 151);
    boleto.NumeroArquivo = h.Num(158, 163);
    const QString nome = h.Alfa(73, 102).trimmed();
    const QString documento = OnlyAlphaNum(h.Alfa(19, 32));
    const QString convenio = h.Alfa(33, 52).trimmed();
    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyAlphaNum(cedente.CNPJCPF()))
            throw platform::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    }
    cedente.TipoInscricao = h.Alfa(18, 18) == u"1"_s ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
    }

    boleto.LimparListadeBoletos();
    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(8, 8) != u"3"_s)
            continue;
        if (l.Alfa(14, 14) == u"T"_s) {
            titulo = &boleto.AdicionarTitulo();
            titulo->SeuNumero = l.Alfa(106, 130);
            titulo->NumeroDocumento = l.Alfa(59, 73);
            titulo->SetCarteira(l.Alfa(58, 58));
            if (l.Alfa(74, 81) != u"00000000"_s)
                titulo->SetVencimento(DataDe(l, 74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->SetNossoNumero(l.Alfa(42, 52));
            if (titulo->NumeroDocumento.trimmed().isEmpty())
                titulo->NumeroDocumento = titulo->NossoNumero();
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            for (int col = 214; col <= 222; col += 2) {
                const QString motivo = l.Alfa(col, col + 1);
                if (motivo.trimmed().isEmpty())
                    continue;
                AdicionarMotivo(*titulo, motivo,
                                DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
            }
        } else if (titulo) {
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorRecebido = l.Valor(78, 92);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            if (l.Alfa(138, 145) != u"00000000"_s)
                titulo->DataOcorrencia = DataDe(l, 138, 145);
            if (l.Alfa(146, 153) != u"00000000"_s)
                titulo->DataCredito = DataDe(l, 146, 153);
        }
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoSulcredi::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kOcorrencias, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoSulcredi::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kOcorrencias, tipo, u"02"_s);
}

QString TDODaBancoSulcredi::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kOcorrencias, TipoOcorrenciaParaCodigo(tipo).toInt());
}

QString TDODaBancoSulcredi::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    const QString texto = MotivoComum(tipo, motivo);
    return texto.isEmpty() ? OutrosMotivos(motivo) : texto;
}

TDODaTipoOcorrencia TDODaBancoSulcredi::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kSulcrediRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoSulcredi::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kSulcrediRemessa, tipo, u"01"_s);
}

} // namespace doda
