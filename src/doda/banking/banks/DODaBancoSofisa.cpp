#include "DODaBancoSofisa.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const Ocorrencia kSofisaRetorno[] = {
    {2, T::toRetornoEntradaConfirmadaNaCip, "Entrada Confirmada"},
    {3, T::toRetornoRemessaRejeitada, "Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "Liquidação em Cartório"},
    {9, T::toRetornoBaixaAutomatica, "Baixa Automática"},
    {12, T::toRetornoAbatimentoConcedido, "Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "Baixa Rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "Instrução Rejeitada"},
    {19, T::toRetornoConfInstrucaoProtesto, "Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoConfInstrucaoSustacaoProtesto, "Confirma Recebimento de Ordem de Sustação"},
    {22, T::toRetornoAlteracaoSeuNumero, "Seu número alterado"},
    {23, T::toRetornoEncaminhadoACartorio, "Título enviado para cartório"},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "Confirma recebimento de ordem de não protestar"},
    {28, T::toRetornoDebitoTarifas, "Débito de Tarifas/Custas - Correspondentes"},
    {43, T::toRetornoBaixaPorProtesto, "Baixado por ter sido protestado"},
    {1, T::toRetornoEntradaConfirmadaNaCip, "Entrada Confirmada"},
    {10, T::toRetornoLiquidado, "Liquidação Normal"},
    {40, T::toRetornoDebitoTarifas, "Débito de Tarifas/Custas - Correspondentes"},
};

const CodigoTipo kSofisaRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtesto},
    {98, T::toRemessaNaoProtestar},
};

// The detail writer's own codes.
const CodigoTipo kSofisaComandos[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtesto},
    {10, T::toRemessaNaoProtestar},
};

const char* const kSofisaMotivosEntrada[] = {
    "03 CEP inválido - Não temos cobrador - Cobrador não Localizado",
    "04 Sigla do Estado inválida",
    "05 Data de Vencimento inválida ou fora do prazo mínimo",
    "06 Código do Banco inválido",
    "08 Nome do sacado não informado",
    "10 Logradouro não informado",
    "14 Registro em duplicidade",
    "19 Data de desconto inválida ou maior que a data de vencimento",
    "20 Valor de IOF não numérico",
    "21 Movimento para título não cadastrado no sistema",
    "22 Valor de desconto + abatimento maior que o valor do título",
    "25 CNPJ ou CPF do sacado inválido (aceito com restrições)",
    "26 Espécie de documento inválida",
    "27 Data de emissão do título inválida",
    "28 Seu número não informado",
    "29 CEP é igual a espaço ou zeros; ou não numérico",
    "30 Valor do título não numérico ou inválido",
    "36 Valor de permanência (mora) não numérico",
    "37 Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título",
    "38 Valor de desconto/abatimento não numérico ou inválido",
    "39 Valor de abatimento não numérico",
    "42 Título já existente em nossos registros. Nosso número não aceito",
    "43 Título enviado em duplicidade nesse movimento",
    "44 Título zerado ou em branco; ou não numérico na remessa",
    "46 Título enviado fora da faixa de Nosso Número, estipulada para o cliente",
    "51 Tipo/Número de Inscrição Sacador/Avalista Inválido",
    "52 Sacador/Avalista não informado",
    "53 Prazo de vencimento do título excede ao da contratação",
    "54 Banco informado não é nosso correspondente 140-142",
    "55 Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas",
    "56 Nosso número no correspondente não foi informado",
    "57 Remessa contendo duas instruções incompatíveis - não protestar e dias de protesto ou prazo para protesto inválido",
    "58 Entradas Rejeitadas - Reprovado no Represamento para Análise",
    "60 CNPJ/CPF do sacado inválido - título recusado",
    "87 Excede Prazo máximo entre emissão e vencimento",
    "AA Serviço de cobrança inválido",
    "AB Serviço de \"0\" ou \"5\" e banco cobrador <> zeros",
    "AE Título não possui abatimento",
    "AG Movto não permitido para título À Vista/Contra Apresentação",
    "AH Cancelamento de Valores Inválidos",
    "AI Nossa carteira inválida",
    "AJ Modalidade com bancos correspondentes inválida",
    "AK Título pertence a outro cliente",
    "AL Sacado impedido de entrar nesta cobrança",
    "AT Valor Pago Inválido",
    "AU Data da ocorrência inválida",
    "AV Valor da tarifa de cobrança inválida",
    "AX Título em pagamento parcial",
    "AY Título em Aberto e Vencido para acatar protestol",
    "BA Banco Correspondente Recebedor não é o Cobrador Atual",
    "BB Título deve estar em cartório para baixar",
    "BC Análise gerencial-sacado inválido p/operação crédito",
    "BD Análise gerencial-sacado inadimplente",
    "BE Análise gerencial-sacado difere do exigido",
    "BF Análise gerencial-vencto excede vencto da operação de crédito",
    "BG Análise gerencial-sacado com baixa liquidez",
    "BH Análise gerencial-sacado excede concentração",
    "CC Valor de iof incompatível com a espécie documento",
    "CD Efetivação de protesto sem agenda válida",
    "CE Título não aceito - pessoa física",
    "CF Excede prazo máximo da entrada ao vencimento",
    "CG Título não aceito - por análise gerencial",
    "CH Título em espera - em análise pelo banco",
    "CJ Análise gerencial-vencto do titulo abaixo przcurto",
    "CK Análise gerencial-vencto do titulo abaixo przlongo",
    "CS Título rejeitado pela checagem de duplicatas",
    "DA Análise gerencial - Entrada de Título Descontado com limite cancelado",
    "DB Análise gerencial - Entrada de Título Descontado com limite vencido",
    "DC Análise gerencial - cedente com limite cancelado",
    "DD Análise gerencial - cedente é sacado e teve seu limite cancelado",
    "DE Análise gerencial - apontamento no Serasa",
    "DG Endereço sacador/avalista não informado",
    "DH Cep do sacador/avalista não informado",
    "DI Cidade do sacador/avalista não informado",
    "DJ Estado do sacador/avalista inválido ou n informado",
    "DM Cliente sem Código de Flash cadastrado no cobrador",
    "DN Título Descontado com Prazo ZERO - Recusado",
    "DP Data de Referência menor que a Data de Emissão do Título",
    "DT Nosso Número do Correspondente não deve ser informado",
    "EB HSBC não aceita endereço de sacado com mais de 38 caracteres",
    "G1 Endereço do sacador incompleto (lei 12.039)",
    "G2 Sacador impedido de movimentar",
    "G3 Concentração de cep não permitida",
    "G4 Valor do título não permitido",
    "HA Serviço e Modalidade Incompatíveis",
    "HB Inconsistências entre Registros Título e Sacador",
    "HC Ocorrência não disponível",
    "HD Título com Aceite",
    "HF Baixa Liquidez do Sacado",
    "HG Sacado Informou que não paga Boletos",
    "HH Sacado não confirmou a Nota Fiscal",
    "HI Checagem Prévia não Efetuada",
    "HJ Sacado desconhece compra e Nota Fiscal",
    "HK Compra e Nota Fiscal canceladas pelo sacado",
    "HL Concentração além do permitido pela área de Crédito",
    "HM Vencimento acima do permitido pelo área de Crédito",
    "HN Excede o prazo limite da operação",
    "IX Título de Cartão de Crédito não aceita instruções",
    "JB Título de Cartão de Crédito inválido para o Produto",
    "JC Produto somente para Cartão de Crédito",
    "JH CB Direta com operação de Desconto Automático",
    "JI Espécie de Documento incompatível para produto de Cartão de Crédito",
};

const char* const kSofisaMotivosBaixa[] = {
    "05 Solicitação de baixa para título já baixado ou liquidado",
    "06 Solicitação de baixa para título não registrado no sistema",
    "08 Solicitação de baixa para título em float",
};

const char* const kSofisaMotivosInstrucao[] = {
    "04 Data de vencimento não numérica ou inválida",
    "05 Data de Vencimento inválida ou fora do prazo mínimo",
    "14 Registro em duplicidade",
    "19 Data de desconto inválida ou maior que a data de vencimento",
    "20 Campo livre não informado",
    "21 Título não registrado no sistema",
    "22 Título baixado ou liquidado",
    "26 Espécie de documento inválida",
    "27 Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório",
    "28 Título tem instrução de cartório ativa",
    "29 Título não tem instrução de carteira ativa",
    "30 Existe instrução de não protestar, ativa para o título",
    "36 Valor de permanência (mora) não numérico",
    "37 Título Descontado - Instrução não permitida para a carteira",
    "38 Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa",
    "39 Título em cartório",
    "40 Instrução recusada - Reprovado no Represamento para Análise",
    "44 Título zerado ou em branco; ou não numérico na remessa",
    "51 Tipo/Número de Inscrição Sacador/Avalista Inválido",
    "53 Prazo de vencimento do título excede ao da contratação",
    "57 Remessa contendo duas instruções incompatíveis - não protestar e dias de protesto ou prazo para protesto inválido.",
    "AA Serviço de cobrança inválido",
    "AE Título não possui abatimento",
    "AG Movimento não permitido - Título à vista ou contra apresentação",
    "AH Cancelamento de valores inválidos",
    "AI Nossa carteira inválida",
    "AK Título pertence a outro cliente",
    "AU Data da ocorrência inválida",
    "AY Título deve estar em aberto e vencido para acatar protesto",
    "CB Título possui protesto efetivado/a efetivar hoje",
    "CT Título já baixado",
    "CW Título já transferido",
    "DO Título em Prejuízo",
    "JK Produto não permite alteração de valor de título",
    "JQ Título em Correspondente - Não alterar Valor",
    "JS Título possui Descontos/Abto/Mora/Multa",
    "JT Título possui Agenda de Protesto/Devolução",
    "99 Ocorrência desconhecida na remessa",
};
template <std::size_t N>
QString SofisaPrimeiroCom(const char* const (&tabela)[N], const QString& codigo)
{
    if (!codigo.isEmpty())
        for (const char* texto : tabela) {
            const QString t = QString::fromUtf8(texto);
            if (t.startsWith(codigo))
                return t;
        }
    return u"Código de motivo não reconhecido!"_s;
}

} // namespace

TDODaBancoSofisa::TDODaBancoSofisa(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 637;
    Digito = 9;
    TamanhoMaximoNossoNum = 10;
    TamanhoCarteira = 3;
    TamanhoConta = 10;
    Nome = QStringLiteral("Banco Sofisa");
}

int TDODaBancoSofisa::PosicaoNossoNumeroRetorno() { return 63; }

QString TDODaBancoSofisa::ExtrairNossoNumeroRetorno(const QString& linha)
{
    TamanhoMaximoNossoNum = Boleto().LerNossoNumeroCompleto ? 11 : 10;
    return Copy(linha, PosicaoNossoNumeroRetorno(), TamanhoMaximoNossoNum);
}

QString TDODaBancoSofisa::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    // Weights 2 and 1 from the right, every character switching the weight; the digits of the
    // products are summed.
    const QString texto = doda::PadLeft(Cedente().Agencia(), 4, u'0') + titulo.Carteira().trimmed() + titulo.NossoNumero();
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        const QChar c = texto.at(i);
        if (c >= u'0' && c <= u'9') {
            const int p = (c.unicode() - u'0') * peso;
            soma += p / 10 + p % 10;
        }
        peso = peso == 2 ? 1 : 2;
    }
    const int digito = 10 - soma % 10;
    return QString::number(digito == 10 ? 0 : digito);
}

QString TDODaBancoSofisa::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kSofisaRetorno, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

TDODaTipoOcorrencia TDODaBancoSofisa::CodigoParaTipoOcorrencia(int codigo)
{
    if (IsCNAB240())
        throw platform::Exception(u"Código de ocorrência não implementado para c240!"_s);
    if (codigo <= 0)
        return T::toTipoOcorrenciaNenhum;
    return TipoDe(kSofisaRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoSofisa::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    if (IsCNAB240())
        throw platform::Exception(u"c240 não implementado!"_s);
    const Ocorrencia* o = PorTipo(kSofisaRetorno, tipo);
    if (!o)
        throw platform::Exception(u"Código de tipo de ocorrência identerminado!"_s);
    return IntToStrZero(o->codigo, 2);
}

QString TDODaBancoSofisa::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    if (IsCNAB240())
        throw platform::Exception(u"Cnab 240 não implementado!"_s);
    switch (tipo) {
    case T::toRetornoBaixaRejeitada: return SofisaPrimeiroCom(kSofisaMotivosBaixa, motivo);
    case T::toRetornoInstrucaoRejeitada: return SofisaPrimeiroCom(kSofisaMotivosInstrucao, motivo);
    case T::toRetornoRemessaRejeitada: return SofisaPrimeiroCom(kSofisaMotivosEntrada, motivo);
    default: return QString();
    }
}

TDODaTipoOcorrencia TDODaBancoSofisa::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kSofisaRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoSofisa::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString codigo = u"6379"_s + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + doda::PadLeft(c.Agencia().trimmed(), 4, u'0') + titulo.Carteira().trimmed()
                           + doda::PadLeft(c.Operacao, 7, u'0') + doda::PadLeft(titulo.NossoNumero(), 10, u'0')
                           + CalcularDigitoNossoNumero(const_cast<TDODaTitulo&>(titulo));
    // A carteira of another width would shift the free field: no such barcode.
    if (codigo.size() != 43 || OnlyNumber(codigo) != codigo)
        throw EDODaBoleto(u"O layout do banco 637 - Banco Sofisa não monta o código de barras (43 dígitos)"_s);
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoSofisa::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    switch (StrToIntDef(titulo.Carteira().trimmed(), 0)) {
    case 1: titulo.SetCarteira(u"121"_s); break;
    case 4: titulo.SetCarteira(u"101"_s); break;
    case 5: titulo.SetCarteira(u"102"_s); break;
    case 6: titulo.SetCarteira(u"201"_s); break;
    default: break;
    }
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(c.Agencia(), 4, u'0') + doda::PadLeft(c.AgenciaDigito, 1, u'0') + u'/'
           + doda::PadLeft(titulo.Carteira(), 3, u'0') + u'/' + doda::PadLeft(titulo.NossoNumero(), 10, u'0') + u'-'
           + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoSofisa::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

void TDODaBancoSofisa::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 46, c.CodigoTransmissao, u"Código de transmissão"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"637"_s)
        .Alfa(80, 94, u"BANCO SOFISA SA"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoSofisa::GerarHeaderRemessaCNAB240(int)
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

void TDODaBancoSofisa::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const QDate vencimento = titulo.Vencimento();
    qint64 diasMulta = 0;
    if (titulo.DataMulta.isValid() && titulo.DataMulta > vencimento)
        diasMulta = vencimento.daysTo(titulo.DataMulta);
    qint64 diasProtesto = 0;
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento)
        diasProtesto = vencimento.daysTo(titulo.DataProtesto());
    QString carteira = u"1"_s;
    switch (StrToIntDef(titulo.Carteira().trimmed(), 0)) {
    case 102: carteira = u"5"_s; break;
    case 201:
    case 121: carteira = u"6"_s; break;
    case 101: carteira = u"4"_s; break;
    default: break;
    }
    static const struct {
        const char *especie, *codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RC", "05"},
                    {"AS", "08"}, {"DS", "12"}, {"CC", "31"}, {"OU", "99"}};
    QString especie = titulo.EspecieDoc.trimmed();
    for (const auto& e : especies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);
    QString pessoa = u"99"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;
    const QString avalista = s.SacadoAvalista().NomeAvalista.isEmpty() ? c.Nome : s.SacadoAvalista().NomeAvalista;
    const QString chave = titulo.ListaDadosNFe().Count() > 0 ? titulo.ListaDadosNFe()[0].ChaveNFe : QString();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pJuridica ? u"02"_s : u"01"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()).trimmed(), u"CNPJ/CPF da empresa"_s)
        .Alfa(18, 37, c.CodigoTransmissao.trimmed(), u"Código de transmissão"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 72, titulo.NossoNumero().right(10), u"Nosso número"_s)
        .Fixo(73, 73, CalcularDigitoNossoNumero(titulo))
        .Brancos(74, 89)
        .Fixo(90, 90, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Num(91, 103, RoundToEven(titulo.PercentualMulta * (titulo.MultaValorFixo ? 100 : 10000)), u"Multa"_s)
        .Num(104, 105, diasMulta, u"Dias da multa"_s)
        .Brancos(106, 107)
        .Fixo(108, 108, carteira)
        .Fixo(109, 110, CodigoDe(kSofisaComandos, titulo.OcorrenciaOriginal().Tipo, u"01"_s))
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"637"_s)
        .Zeros(143, 146)
        .Zeros(147, 147)
        .AlfaDireita(148, 149, especie, u"Espécie"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1.trimmed(), u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2.trimmed(), u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, pessoa)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 264, s.NomeSacado, u"Nome do sacado"_s)
        .Brancos(265, 274)
        .Alfa(275, 314, QString(s.Logradouro + u' ' + s.Numero).trimmed(), u"Endereço do sacado"_s)
        .Alfa(315, 326, s.Bairro, u"Bairro do sacado"_s)
        .Alfa(327, 334, OnlyNumber(s.CEP), u"CEP do sacado"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do sacado"_s)
        .Alfa(350, 351, s.UF, u"UF do sacado"_s)
        .Alfa(352, 381, avalista, u"Sacador/avalista"_s)
        .Brancos(382, 391)
        .Num(392, 393, diasProtesto, u"Dias de protesto"_s)
        .Fixo(394, 394, u"0"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    const qsizetype antes = linhas.size();
    // An invoice key follows the 400 columns.
    linhas.append(Maiusculas(r.Texto() + (chave.isEmpty() ? QString() : doda::PadRight(chave, 44))));

    if (titulo.Mensagem.isEmpty())
        return;
    TDODaRegistroCNAB m = Registro(u"Mensagem CNAB 400"_s, 400);
    m.Fixo(1, 2, u"20"_s);
    for (int i = 0; i < 5; ++i)
        m.Alfa(3 + 69 * i, 71 + 69 * i, titulo.Mensagem.value(i), u"Mensagem %1"_s.arg(i + 1));
    m.Brancos(348, 394).Num(395, 400, antes + 2, u"Sequência do registro"_s);
    linhas.append(Maiusculas(m.Texto()));
}

void TDODaBancoSofisa::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(r.Texto());
}

void TDODaBancoSofisa::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBancoClass::LerArquivoRetornoCNAB240(linhas);
    throw platform::Exception(u"Leitura de retorno padrão CNAB 240 não implementada para Banco Sofisa SA!"_s);
}

void TDODaBancoSofisa::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    // The width follows LerNossoNumeroCompleto while reading; the one before comes back afterwards.
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);
    const TDODaLinhaCNAB primeiro(linhas.at(1), 1);
    const QString nome = h.Alfa(47, 76).trimmed();
    const QString agencia = primeiro.Alfa(169, 172).trimmed();
    const bool fisica = primeiro.Num(2, 3) == 0;
    const QString documento = fisica ? primeiro.Alfa(7, 17) : primeiro.Alfa(4, 17);
    const QDate data = DataDe(h, 95, 100);

    ValidarCedenteRetorno(agencia, QString(), documento, false);
    // The file's beneficiary is taken only when asked for; otherwise its document was checked above.
    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = primeiro.Alfa(173, 173);
        cedente.SetConta(QString());
        cedente.ContaDigito.clear();
    }
    boleto.DataCreditoLanc = data;
    boleto.NumeroArquivo = StrToIntDef(h.Alfa(109, 113).trimmed(), 0);
    boleto.DataArquivo = data;
    boleto.LimparListadeBoletos();

    static const struct {
        int codigo;
        const char* especie;
    } especies[] = {{1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OU"}};

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const QString& linha = linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        const TDODaLinhaCNAB l(linha, i);
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62).trimmed();
        titulo.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
        titulo.SetCarteira(l.Alfa(108, 108));
        const int codigo = l.Num(109, 110);
        const T tipo = CodigoParaTipoOcorrencia(codigo);
        titulo.OcorrenciaOriginal().Tipo = tipo;
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        if (codigo > 0) {
            // Motives run from column 378 up to the first "00".
            int coluna = 378;
            for (int n = 0; n < 4; ++n) {
                const QString motivo = l.Alfa(coluna, coluna + 1);
                if (motivo == u"00"_s)
                    break;
                AdicionarMotivo(titulo, motivo, DescricaoMotivoRejeicaoCNAB240(tipo, motivo));
                coluna += 2;
            }
        }
        titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        const int especie = l.Num(174, 175);
        for (const auto& e : especies)
            if (e.codigo == especie)
                titulo.EspecieDoc = QLatin1String(e.especie);
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        if (l.Num(386, 391) != 0)
            titulo.DataCredito = DataDe(l, 386, 391);
    }
}

} // namespace doda
