#include "core/libEnum.h"

#include "core/liblog.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"

#include <algorithm>

namespace ordavo {

namespace {

// Without characters below code 33 at both ends.
QString TrimControl(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first).unicode() < 33) ++first;
    while (last > first && text.at(last - 1).unicode() < 33) --last;
    return text.mid(first, last - first);
}

// Position of the text in the list, letter case ignored; -1 when absent. The lower one wins.
int IndexOfText(const QStringList& list, const QString& text)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (QString::compare(list.at(i), text, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

const QString kLineBreak = QStringLiteral("\r\n");

// ---- Caption table -------------------------------------------------------------------------------
// Types are named with the unit that declares them where that unit belongs to the document, bank or
// device library. Rows without a caption array take the document library's descriptions.

// Generated from the caption rows; one entry per enumeration type, captions in ordinal order.
// nullptr: no caption at that position (the identifier is shown).
const char16_t* const kCaptions0[] = {
    u"RETRATO", u"MEIA FOLHA", u"PAISAGEM", u"CUPOM",
};
const char16_t* const kCaptions1[] = {
    u"FILIZOLA", u"TOLEDO", u"URANO", u"URANO S", u"TOLEDO MGV 5", u"TOLEDO MGV 6", u"TOLEDO MGV 7",
    u"URANO URF32", u"RAMUZA", u"TOLEDO MGV5 V1", u"TRIUNFO RDC429",
};
const char16_t* const kCaptions2[] = {
    u"2 VIAS", u"3 VIAS", u"2 VIAS COM TEXTO PROMOCIONAL", u"3 VIAS COM TEXTO PROMOCIONAL",
};
const char16_t* const kCaptions3[] = {
    u"À VISTA", u"A PRAZO", u"OUTRAS", u"NENHUM",
};
const char16_t* const kCaptions4[] = {
    u"NÃO INFORMADO", u"INTEGRADO", u"NÃO INTEGRADO",
};
const char16_t* const kCaptions5[] = {
    u"PRODUZIDO EM ESCALA RELEVANTE", u"RODUZIDO EM ESCALA NÃO RELEVANTE", u"NENHUM",
};
const char16_t* const kCaptions15[] = {
    u"EM BRANCO", u"2B", u"2C", u"2D",
};
const char16_t* const kCaptions16[] = {
    u"MARÍTIMA", u"FLUVIAL", u"LACUSTRE", u"AÉREA", u"POSTAL", u"FERROVIÁRIA", u"RODOVIÁRIA", u"CONDUTO",
    u"MEIOS PRÓPRIOS", u"ENTRADA/SAÍDA FICTA", u"COURIER", u"EM MÃOS", u"POR REBOQUE",
};
const char16_t* const kCaptions17[] = {
    u"IMPORTAÇÃO POR CONTA PRÓPRIA", u"IMPORTAÇÃO POR CONTA E ORDEM", u"MPORTAÇÃO POR ENCOMENDA",
};
const char16_t* const kCaptions18[] = {
    u"SIMPLES NACIONAL", u"SIMPLES NACIONAL - EXCEÇO DE RECEITA", u"REGIME NORMAL", u"MEI",
};
const char16_t* const kCaptions19[] = {
    u"REGIME NORMAL", u"REGIME SIMPLES",
};
const char16_t* const kCaptions20[] = {
    u"MICRO EMPRESA MUNICIPAL", u"ESTIMATIVA", u"SOCIEDADE DE PROFISSIONAIS", u"COOPERATIVA",
    u"MICRO EMPRESÁRIO INDIVIDUAL (MEI)", u"EMPRESA DE PEQUENO PORTE (EPP)", u"NENHUM",
};
const char16_t* const kCaptions21[] = {
    u"CONTRIBUINTE DO ICMS", u"ISENTO DE INSCRIÇÃO", u"NÃO CONTRIBUINTE",
};
const char16_t* const kCaptions22[] = {
    u"PADRÃO", u"CARNÊ", u"FATURA", u"PADRÃO ENTREGA", u"RECIBO NO TOPO", u"PADRÃO ENTREGA 2",
    u"FATURA DETALHADA", u"CUPOM TÉRMICA 80 MM", u"PADRÃO PIX", u"PRESTAÇÃO SERVIÇOS", u"CARNÊ A5",
};
const char16_t* const kCaptions23[] = {
    u"Não Configurado", u"Banco do Brasil", u"Banco Santander", u"Banco Caixa Econômica Federal (SIGCB)",
    u"Banco Caixa Econômica Federal (SICOB)", u"Banco Bradesco", u"Banco Itaú", u"Banco Mercantil",
    u"Banco Sicredi", u"Banco Bancoob/Sicoob", u"Banco Banrisul", u"Banco Banestes", u"Banco HSBC",
    u"Banco do Nordeste", u"Banco BRB", u"Banco BicBanco", u"Bradesco / Sicoob", u"Banco Safra",
    u"Banco Safra / Bradesco", u"Banco Cecred", u"Banco da Amazônia", u"Banco do Brasil / Sicoob",
    u"Banco Uniprime", u"Banco Unicred RS", u"Banco Banese", u"Banco CrediSIS", u"Banco Unicred ES",
    u"Banco Cresol SC/RS", u"Banco Citibank", u"Banco ABC Brasil", u"Banco Daycoval",
    u"Banco Uniprime Norte PR", u"Banco Pine", u"Banco Pine / Bradesco", u"Banco Unicred SC", u"Banco Alfa",
    u"Banco do Brasil API", u"Banco do Brasil Web Service", u"Banco Cresol", u"Banco MoneyPlus", u"Banco C6",
    u"Banco Rendimento", u"Banco Inter", u"Banco Sofisa / Santander", u"Banco BS2", u"Banco PenseBank API",
    u"Banco BTG Pactual", u"Banco Original", u"Banco Votorantim", u"Banco Pefisa", u"Banco Fibra",
    u"Banco Sofisa / Itaú", u"Banco Industrial do Brasil", u"Banco Athena / Bradesco", u"Banco QI Tech SCD",
    u"Banco UY3", u"Banco BOCCOM BBM", u"Banco Sicoob", u"Banco Sisprime", u"Banco Ailos", u"Banco Cora",
    u"Banco Sulcredi", u"Banco Credisan", u"Banco Sofisa", u"Banco Vortx", u"Banco Asaas", nullptr, nullptr,
    nullptr,
};
const char16_t* const kCaptions24[] = {
    u"NÃO APLICÁVEL", u"TRUCK", u"TOCO", u"CAVALO MECÂNICO", u"VAN", u"UTILITÁRIO", u"OUTROS",
};
const char16_t* const kCaptions25[] = {
    u"NÃO APLICÁVEL", u"ABERTA", u"FECHADA", u"GRANELEIRA", u"PORTA CONTAINER", u"SIDER",
};
const char16_t* const kCaptions26[] = {
    u"TAC-AGREGADO", u"TAC-INDEPENDENTE", u"OUTROS",
};
const char16_t* const kCaptions27[] = {
    u"ENTRA NO TOTAL DA NOTA", u"NÃO ENTRA NO TOTAL DA NOTA",
};
const char16_t* const kCaptions35[] = {
    u"0 - SEM GERAÇÃO", u"1 - RETRATO", u"2 - PAISAGEM", u"3 - SIMPLIFICADO", u"4 - NFC-E",
    u"5 - MENSAGEM ELETRÔNICA", u"6 - SIMPLIFICADO TIPO 2",
};
const char16_t* const kCaptions36[] = {
    u"1 - NORMAL", u"2 - CONTINGÊNCIA FS-IA", u"3 - CONTINGÊNCIA SCAN", u"4 - CONTINGÊNCIA EPEC",
    u"5 - CONTINGÊNCIA FS-DA", u"6 - AUTORIZAÇÃO PELA SVC-AN", u"7 - AUTORIZAÇÃO PELA SVC-RS",
    u"8 - AUTORIZAÇÃO PELA SVC-SP", u"9 - CONTINGÊNCIA OFF-LINE NFC-E/NF-E C/ DANFE SIMP. TIPO 2",
};
const char16_t* const kCaptions37[] = {
    u"PRODUÇÃO", u"HOMOLOGAÇÃO",
};
const char16_t* const kCaptions39[] = {
    u"0 - APLICATIVO DO CONTRIBUINTE", u"1 - AVULSA, EMITIDA PELO DO FISCO",
    u"2 - AVULSA, PELO SITE DO FISCO", u"3 - APLICATIVO DO FISCO", u"4 - EMISSÃO DE NF-E POR PAA",
};
const char16_t* const kCaptions41[] = {
    u"NENHUM", u"EVENTUAL", u"CONTÍNUO",
};
const char16_t* const kCaptions42[] = {
    u"CONTAINER", u"ULD", u"PALLET", u"OUTROS",
};
const char16_t* const kCaptions43[] = {
    u"TRAÇÃO", u"REBOQUE", u"NAVIO", u"BALSA", u"AERONAVE", u"VAGÃO", u"OUTROS",
};
const char16_t* const kCaptions46[] = {
    u"TRANSPORTADORA", u"TRANSPORTE DE CARGA PRÓPRIA", u"TRANSPORTADORA (CT-E GLOBALIZADO)",
};
const char16_t* const kCaptions47[] = {
    u"NENHUM", u"ETC", u"TAC", u"CTC",
};
const char16_t* const kCaptions48[] = {
    u"RODOVIÁRIO", u"AÉREO", u"AQUAVIÁRIO", u"FERROVIÁRIO",
};
const char16_t* const kCaptions49[] = {
    u"0 - ENTRADA", u"1 - SAÍDA",
};
const char16_t* const kCaptions50[] = {
    u"1 - INTERNA", u"2 - INTERESTADUAL", u"3 - EXTERIOR",
};
const char16_t* const kCaptions51[] = {
    u"1 - NORMAL", u"2 - COMPLEMENTAR", u"3 - AJUSTE", u"4 - DEVOLUÇÃO", u"5 - CRÉDITO", u"6 - DÉBITO",
};
const char16_t* const kCaptions52[] = {
    u"0 - NÃO (NORMAL)", u"1 - CONSUMIDOR FINAL",
};
const char16_t* const kCaptions53[] = {
    u"0 - NÃO SE APLICA", u"1 - OPERAÇÃO PRESENCIAL", u"2 - NÃO PRESENCIAL, INTERNET",
    u"3 - NÃO PRESENCIAL, TELEATENDIMENTO", u"4 - NÃO PRESENCIAL C/ NFC-E/NF-E DANFE SIMP. TIPO 2",
    u"5 - PRESENCIAL, FORA DO ESTABELECIMENTO", u"9 - NÃO PRESENCIAL, OUTROS",
};
const char16_t* const kCaptions54[] = {
    u"SEM OPERAÇÃO", u"0 - OPERAÇÃO SEM INTERMEDIADOR", u"1 - OPERAÇÃO COM INTERMEDIADOR",
};
const char16_t* const kCaptions56[] = {
    u"ARREDONDAMENTO", u"TRUNCAMENTO",
};
const char16_t* const kCaptions57[] = {
    u"NENHUM", u"VT100", u"STX/ETX", u"PMGT", u"SB100",
};
const char16_t* const kCaptions58[] = {
    u"TESTE", u"PRODUÇÃO", u"PRÉ PRODUÇÃO",
};
const char16_t* const kCaptions59[] = {
    u"NACIONAL", u"IMPORTADO",
};
const char16_t* const kCaptions60[] = {
    u"TRANSPORTE COLETIVO DE PASSAGEIROS", u"OUTROS",
};
const char16_t* const kCaptions61[] = {
    u"SEM PIX", u"SHIPAY", u"BANCO DO BRASIL", u"SANTANDER", u"ITAÚ", u"SICREDI", u"SICOOB", u"PAGSEGURO",
    u"GERENCIANET", u"BRADESCO", u"PIXPDV", u"BANCO INTER", u"CIELO", u"BANRISUL",
};
const char16_t* const kCaptions62[] = {
    u"NENHUM", u"TAG", u"CUPOM", u"CARTÃO", u"LEITURA DE PLACA",
};
const char16_t* const kCaptions63[] = {
    u"VALE PEDÁGIO", u"IMPOSTOS", u"DESPESAS", nullptr, u"OUTROS",
};
const char16_t* const kCaptions64[] = {
    u"NENHUM", u"NÃO PERMITE ANTECIPAR", u"PERMITE ANTECIPAR AS PARCELAS",
    u"PERMITE ANTECIPAR AS PARCELAS MEDIANTE CONFIRMAÇÃO",
};
const char16_t* const kCaptions65[] = {
    u"NENHUM", u"VEÍCULO COMERCIAL COM 2 EIXOS", u"VEÍCULO COMERCIAL COM 3 EIXOS",
    u"VEÍCULO COMERCIAL COM 4 EIXOS", u"VEÍCULO COMERCIAL COM 5 EIXOS", u"VEÍCULO COMERCIAL COM 6 EIXOS",
    u"VEÍCULO COMERCIAL COM 7 EIXOS", u"VEÍCULO COMERCIAL COM 8 EIXOS", u"VEÍCULO COMERCIAL COM 9 EIXOS",
    u"VEÍCULO COMERCIAL COM 10 EIXOS", u"VEÍCULO COMERCIAL ACIMA DE 10 EIXOS",
};
const char16_t* const kCaptions66[] = {
    u"SIM", u"NÃO",
};
const char16_t* const kCaptions67[] = {
    u"NENHUM", u"SIM", u"NÃO",
};
const char16_t* const kCaptions68[] = {
    u"NENHUM", u"SIMPLES NACIONAL", u"SIMPLES NACIONAL, EXCESSO SUBLIMITE DE RECEITA BRUTA",
    u"REGIME NORMAL", u"SIMPLES NACIONAL - MICROEMPREENDEDOR INDIVIDUAL - MEI",
};
const char16_t* const kCaptions69[] = {
    u"NÃO MAPEADO", u"CARTA DE CORREÇÃO", u"CANCELAMENTO", u"CONFIRMAÇÃO", u"CIÊNCIA", u"DESCONHECIMENTO",
    u"OPERAÇÃO NÃO REALIZADA", u"ENCERRAMENTO", u"EPEC", u"INCLUSÃO DE CONDUTOR", u"MULTIMODAL",
    u"REGISTRO DE PASSAGEM", u"REGISTRO DE PASSAGEM BRID", u"EPEC NF-E", u"REGISTRO CT-E",
    u"REGISTRO PASSAGEM NF-E CANCELADO", u"REGISTRO PASSAGEM NF-E RFID", u"CT-E CANCELADO",
    u"MDF-E CANCELADO", u"VISTORIA SUFRAMA", u"PEDIDO PRORROGADO 1", u"PEDIDO PRORROGADO 2",
    u"CANCELAMENTO PEDIDO PRORROGADO 1", u"CANCELAMENTO PEDIDO PRORROGADO 2", u"EVENTO FISCO PP1",
    u"EVENTO FISCO PP2", u"EVENTO FISCO CPP1", u"EVENTO FISCO CPP2", u"REGISTRO DE PASSAGEM NF-E",
    u"CONFIRMAÇÃO INTERNALIZAÇÃO", u"CT-E AUTORIZADO", u"MDF-E AUTORIZADO", u"PRESTAÇÃO EM DESACORDO",
    u"GVT", u"MDF-E AUTORIZADO 2", u"NÃO EMBARQUE", u"MDF-E CANCELADO 2", u"MDF-E AUTORIZADO COM CT-E",
    u"REGISTRO PASSAGEM NF-E PRO MDF-E", u"REGISTRO PASSAGEM NF-E PRO MDF-E CT-E",
    u"REG. PASSAGEM AUT. MDF-E COM CT-E", u"CANCELAMENTO MDF-E AUT. COM CT-E", u"AVERBAÇÃO EXPORTAÇÃO",
    u"AUT. CT-E COMPLEMENTAR", u"CANC. CT-E COMPLEMENTAR", u"CT-E SUBSTITUIÇÃO", u"CT-E ANULAÇÃO",
    u"LIBERAÇÃO EPEC", u"LIBERAÇÃO EPEC PRAZO CANC.", u"AUTORIZADO REDESPACHO", u"AUT. REDESPACHO INTERMED.",
    u"AUTORIZADO SUBCONTRATAÇÃO", u"AUTORIZADO SERV. MULTIMODAL", u"CANCELAMENTO POR SUBSTITUIÇÃO",
    u"ALTERAÇÃO DE POLTRONA", u"COMPR. ENTREGA", u"CANC. COMPR. ENTREGA", u"INCLUSÃO DF-E",
    u"AUTORIZADO SUBSTITUIÇÃO", u"AUTORIZADO AJUSTE", u"LIBERAÇÃO PRAZO CANCELADO", u"PAGAMENTO OPERAÇÃO",
    u"EXCESSO PAGAGEM", u"ENCERRAMENTO FISCO", u"COMPR. ENTREGA NF-E", u"CANC. COMPR. ENTREGA NF-E",
    u"ATOR INTERESSADO NF-E", u"COMPR. ENTREGA CT-E", u"CANC. COMPR. ENTREGA CT-E", u"CONFIRMA SERV. MDF-E",
    u"ALTERAÇÃO PAGTO. SEV. MDF-E", u"CANC. PREST. DESACORDO", u"INSUCESSO ENTREGA CT-E",
    u"CANC. INSUCESSO ENTREGA CT-E", u"INSUCESSO ENTREGA ND-E", u"CANC. INSUCESSO ENTREGA NF-E",
    u"CONCILIAÇÃO FINANCEIRA", u"CANC. CONCILIAÇÃO FINANCEIRA", u"REGISTRO PASSAGEM MDF-E",
    u"CANCELAMENTO DE EVENTO", u"PAGTO INTEGRAL P/ LIBERAR CRÉD. PRES. ADQUIRENTE",
    u"IMPORTAÇÃO ALC/ZFM NÃO CONVERTIDA EM ISENÇÃO",
    u"PERECIMENTO, PERDA, ROUBO OU FURTO TRANSP. FORNECEDOR",
    u"FORNECIMENTO NÃO REALIZADO COM PAGTO. ANTECIPADO", u"SOLICITAÇÃO APROPRIAÇÃO DE CRÉDITO PRESUMIDO",
    nullptr, u"PERECIMENTO, PERDA, ROUBO OU FURTO TRANSP. ADQUIRENTE",
    u"ACEITE DÉBITO APUR. EMISSÃO NOTA CRÉDITO", u"IMOBILIZAÇÃO DE ITEM",
    u"SOLICITAÇÃO DE APROPRIAÇÃO DE CRÉDITO DE COMBUSTÍVEL",
    u"SOLICITAÇÃO DE APROPRIAÇÃO DE CRÉDITO DE BENS E SERVIÇOS",
    u"MANIFESTAÇÃO S/ PEDIDO TRANSF. CRÉDITO IBS OPER. SUCESSÃO",
    u"MANIFESTAÇÃO S/ PEDIDO TRANSF. CRÉDITO CBS OPER. SUCESSÃO",
    u"ATUALIZAÇÃO DE DATA DE PREVISÃO DE ENTREGA", nullptr, nullptr,
};
const char16_t* const kCaptions70[] = {
    u"NENHUM", u"PayGoWEB", u"SiTEF", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr,
};
const char16_t* const kCaptions71[] = {
    u"NÃO SUPORTADO", u"AUTOMÁTICO", u"EXIBIR NO PINPAD", u"EXIBIR NO PROGRAMA",
};
const char16_t* const kCaptions72[] = {
    u"FLUXO API", u"AGUARDA USUÁRIO", u"PINPAD", u"PINPAD LER CARTÃO", u"PINPAD DIGITAÇÃO", u"REMVE CARTÃO",
    u"LEITURA QRCODE",
};
const char16_t* const kCaptions73[] = {
    u"TODAS", u"TELA OPERADOR", u"TELA CLIENTE",
};
const char16_t* const kCaptions74[] = {
    u"APENAS LEITURA", u"TODOS", u"NUMÉRICO", u"ALFABÉTICO", u"ALFANUMÉRICO",
};
const char16_t* const kCaptions75[] = {
    u"NENHUMA", u"NÃO VAZIO", u"DÍGITO MÓDULO 10", u"CPF", u"CNPJ", u"CPF OU CNPJ", u"MÊS/ANO",
    u"DIA/MÊS/ANO", u"DUPLA DIGITAÇÃO", u"SENHA GERENTE", u"SENHA LOJISTA", u"SENHA TÉCNICA", nullptr,
};
const char16_t* const kCaptions76[] = {
    u"QUALQUER", u"DIGITADO", u"LEITOR",
};
const char16_t* const kCaptions77[] = {
    u"DDD", u"DDD REDUZIDO", u"TELEFONE", u"TELEFONE REDUZIDO", u"DDD E FONE", u"DDD E FONE REDUZIDO",
    u"CPF", u"CPF REDUZIDO", u"RG", u"RG REDUZIDO", u"4 ÚLTIMOS DÍGITOS", u"CÓDIGO DE SEGURANÇA", u"CNPJ",
    u"CNPJ REDUZIDO", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
const char16_t* const kCaptions78[] = {
    u"CONFIRMAR", u"ESTORNAR", u"PERGUNTAR",
};
const char16_t* const kCaptions79[] = {
    u"NENHUM", u"PROCESSAR PENDENTES", u"CANCELAR OU ESTORNAR",
};
const char16_t* const kCaptions80[] = {
    u"NÃO ENCONTRADO", u"RECUSADO", u"ENDEREÇO INEXISTENTE", u"OUTRO",
};
const char16_t* const kCaptions81[] = {
    u"NENHUM", u"GTA - GUIA DE TRÂNSITO ANIMAL", u"TTA - TERMO DE TRÂNSITO ANIMAL",
    u"DTA - DOCUMENTO DE TRANSFERÊNCIA ANIMAL", u"ATV - AUTORIZAÇÃO DE TRÂNSITO VEGETAL",
    u"PTV - PERMISSÃO DE TRÂNSITO VEGETAL", u"GTV - GUIA DE TRÂNSITO VEGETAL", u"GUIA FLORESTAL",
};
const char16_t* const kCaptions82[] = {
    u"NENHUM", u"TRANSFERÊNCIA DE CRÉDITO PARA COOPERATIVAS",
    u"ANULAÇÃO DE CRÉDITO POR SAÍDAS IMUNES/ISENTAS", u"DÉBITOS DE NOTAS NÃO PROCESSADAS NA APURAÇÃO",
    u"MULTA E JUROS", u"TRANSFERÊNCIA DE CRÉDITO NA SUCESSÃO", u"PAGAMENTO ANTECIPADO", u"PERDA EM ESTOQUE",
    u"DESENQUADRAMENTO DO SN",
};
const char16_t* const kCaptions83[] = {
    u"NENHUM", u"MULTA/JUROS", u"APROPRIAÇÃO DE CRÉDITO PRESUMIDO", u"RETORNO", u"REDUÇÃO DE VALORES",
    u"TRANSFERÊNCIA DE CRÉDITO DE SUCESSÃO", u"RETORNO POR RECUSA PARCIAL NA ENTREGA",
};
const char16_t* const kCaptions84[] = {
    u"NENHUM", u"UNIÃO", u"ESTADOS", u"DISTRITO FEDERAL", u"MUNICÍPIOS", u"CONSÓRCIO PÚBLICO",
    u"COMITÊ GESTOR DO IBS",
};
const char16_t* const kCaptions85[] = {
    u"NENHUM", u"FORNECIMENTO", u"RECEBIMENTO DO PAGAMENTO", u"FORNECIMENTO COM PAGAMENTO JÁ REALIZADO",
    u"RECEBIMENTO DO PAGAMENTO COM FORNECIMENTO POSTERIOR",
};
const char16_t* const kCaptions86[] = {
    u"NENHUM", u"SEM CRÉDITO PRESUMIDO", u"BENS DE CONSUMO FINAL", u"BENS DE CAPITAL",
    u"BENS INTERMEDIÁRIOS", u"BENS DE INFORMÁTICA E OUTROS",
};
const char16_t* const kCaptions87[] = {
    u"NENHUM", u"000", u"100", u"200", u"300", u"400", u"500", u"600",
};
const char16_t* const kCaptions88[] = {
    u"NENHUM", u"000", u"010", u"011", u"200", u"220", u"221", u"222", u"400", u"410", u"510", u"515",
    u"550", u"620", u"800", u"810", u"811", u"820", u"830",
};
const char16_t* const kCaptions89[] = {
    u"NENHUM", u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09", u"10", u"11", u"12", u"13",
};
const char16_t* const kCaptions90[] = {
    u"1 - EMPRESA EMITENTE", u"2 - EMPRESA DESTINATÁRIA", u"3 - EMPRESA", u"5 - FISCO", u"6 - RFB",
    u"9 - OUTROS ÓRGÃOS", nullptr,
};
const char16_t* const kCaptions91[] = {
    u"0 - NÃO ACEITE", u"1 - ACEITE",
};
const char16_t* const kCaptions92[] = {
    u"1 - OPERAÇÃO NÃO INDUSTRIAL", u"2 - OPERAÇÃO INDUSTRIAL",
};
const char16_t* const kCaptions93[] = {
    u"NENHUM", u"MICROEMPRESA MUNICIPAL", u"ESTIMATIVA", u"SOCIEDADE DE PROFISSIONAIS", u"COOPERATIVA",
    u"MICROEMPRESÁRIO INDIVIDUAL", u"MICROEMPRESÁRIO EMPRESA PP", u"LUCRO REAL", u"LUCRO PRESUMIDO",
    u"SIMPLES NACIONAL", u"IMUNE", u"EMPRESA INDIVIDUAL RELI", u"EMPRESA PP", u"MICROEMPRESÁRIO", u"OUTROS",
    u"MOVIMENTO MENSAL", u"ISSQN AUTÔNOMOS", u"ISSQN SOCIEDADE", u"NOTÁRIO REGISTRADOR",
    u"TRIB. FATURAMENTE VARIÁVEL", u"FIXO", u"ISENÇÃO", u"EXIGIBILIDADE SUSPENSA JUDICIAL",
    u"EXIGIBILIDADE SUSPENSA ADM",
};
const char16_t* const kCaptions94[] = {
    u"NÃO OPTANTE", u"OPTANTE MEI", u"OPTANTE ME EPP",
};
const char16_t* const kCaptions95[] = {
    u"REGIME FEDERAL E MUNICIPAL PELO SIMPLES", u"FEDERAL PELO SIMPLES E ISSQN PELA NFS-E",
    u"FEDERAL E MUNICIPAL PELA NFS-E",
};
const char16_t* const kCaptions96[] = {
    u"PRESTADOR", u"TOMADOR", u"INTERMEDIÁRIO",
};
const char16_t* const kCaptions97[] = {
    u"NENHUM", u"IMPORTAÇÃO DE SERVIÇO", u"OBRIGADO A EMITIR POR LEGISLAÇÃO MUNICIPAL",
    u"POR RECUSA DE EMISSÃO PELO PRESTADOR", u"POR REJEITAR NFS-E EMITIDA PELO PRESTADOR",
};
const char16_t* const kCaptions98[] = {
    u"1 - DESENQUADRAMENTO DO SIMPLES NACIONAL", u"2 - ENQUADRAMENTO NO SIMPLES NACIONAL",
    u"3 - INCLUSÃO RETROATIVA DE IMUNIDADE/ISENÇÃO", u"4 - EXCLUSÃO RETROATIVA DE IMUNIDADE/ISENÇÃO",
    u"5 - REJEIÇÃO PELO TOMADOR/INTERMEDIÁRIO SE RESPONSÁVEL PELO RECOLHIMENTO", u"99 - OUTROS",
};
const char16_t* const kCaptions99[] = {
    u"NÃO INFORMADO", u"DISPENSADO", u"NÃO EXIGÊNCIA",
};
const char16_t* const kCaptions100[] = {
    u"DESCONHECIDO", u"TRANSFRONTEIRIÇO", u"CONSUMO NO BRASIL", u"MOVIMENTO TEMPORÁRIO DE PESSOAS FÍSICAS",
    u"CONSUMO NO EXTERIOR", nullptr,
};
const char16_t* const kCaptions101[] = {
    u"DESCONHECIDO", u"NENHUM", u"ACC - ADIANTAMENTO S/ CONTRATO DE CÂMBIO",
    u"ACE - ADIANTAMENTO S/ CAMBIAIS ENTREGUES", u"BNDES-EXIM PÓS EMBARQUE - SERVIÇOS",
    u"BNDES-EXIM PRÉ EMBARQUE - SERVIÇOS", u"FUNDO DE GARANTIA À EXPORTAÇÃO", u"PROEX - EQUALIZAÇÃO",
    u"PROEX - FINANCIAMENTO",
};
const char16_t* const kCaptions102[] = {
    u"DESCONHECIDO", u"NENHUM", u"ADM. PÚBLICA E REPR. INTERNACIONAL",
    u"ALUGUÉIS E ARREND. MERCANTIL DE MÁQ., EQUIP., EMBARC. E AERONAVES",
    u"ARRENDAMENTO MERCANTIL DE AERONAVE P/ EMP. TRANSP. AÉREO PÚB.",
    u"COMISSÃO A AGENTES EXTERNOS NA EXPORTAÇÃO",
    u"DESPESAS DE ARMAZENAGEM, MOV. E TRANSP. DE CARGA NO EXTERIOR", u"EVENTOS FIFA (SUBSIDIÁRIA)",
    u"EVENTOS FIFA", u"FRETES, ARRENDAMENTOS DE EMBARC. E AERONAVES E OUTROS", u"MATERIAL AERONÁUTICO",
    u"PROMOÇÃO DE BENS NO EXTERIOR", u"PROMOÇÃO DE DESTINOS TURÍSTICOS BRASILEIROS",
    u"PROMOÇÃO DO BRASIL NO EXTERIOR", u"PROMOÇÃO SERVIÇOS NO EXTERIOR", u"RECINE", u"RECOPA",
    u"REGISTRO E MANUTENÇÃO DE MARCAS, PATENTES E CULTIVARES", u"REICOMP", u"REIDI", u"REPENEC", u"REPES",
    u"RETAERO", u"RETID", u"ROYALTIES, ASSIST. TÉC., CIENTÍFICA E ASSEMELHADOS",
    u"SERV. DE AVALIAÇÃO DA CONFORM. VINCULADOS AOS ACORDOS OMC", u"ZPE",
};
const char16_t* const kCaptions103[] = {
    u"DESCONHECIDO", u"NÃO", u"VINCULADA - DECLARAÇÃO DE IMPORTAÇÃO",
    u"VINCULADA - DECLARAÇÃO DE EXPORTAÇÃO",
};
const char16_t* const kCaptions104[] = {
    u"OPERAÇÃO TRIBUTÁVEL", u"IMUNIDADE", u"EXPORTAÇÃO DE SERVIÇO", u"NÃO INCIDÊNCIA",
};
const char16_t* const kCaptions105[] = {
    u"NENHUM", u"IMUNIDADE", u"PATRIM., RENDA OU SERV. UNS DOS OUTROS (CF88, Art 150, VI, a)",
    u"ENTIDADES RELIGIOSAS E TEMPLOS, INCL. ASSIST. E BENEFICENTES (CF88, Art 150, VI, b)",
    u"PATR., RENDA OU SERV. PART. POLÍT., FUND., SIND., EDUC., ASSIST. SOCIAL (CF88, Art 150, VI, c)",
    u"LIVROS, JORNAIS, PERIÓDICOS E O PAPEL DEST. A SUA IMPRESSÃO(CF88, Art 150, VI, d)",
    u"FONOGRAMAS E VÍDEOFONOGRAMS PRODUZIDOS NO BRASIL(CF88, Art 150, VI, e)",
};
const char16_t* const kCaptions106[] = {
    u"NENHUM", u"EXIGIB. SUSP. POR DECISÃO JUDICIAL", u"EXIGIB. SUSP. POR PROCESSO ADMINISTRATIVO",
};
const char16_t* const kCaptions107[] = {
    u"NÃO RETIDO", u"RETIDO PELO TOMADOR", u"RETIDO PELO INTERMEDIÁRIO",
};
const char16_t* const kCaptions108[] = {
    u"VAZIO", u"00", u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09", nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
const char16_t* const kCaptions109[] = {
    u"PIS/COFINS/CSLL NÃO RETIDOS", u"PIS/COFINS RETIDOS", u"PIS/COFINS NÃO RETIDOS",
    u"PIS/COFINS/CSLL RETIDOS", u"PIS/COFINS RETIDOS / CSLL NÃO RETIDA",
    u"PIS RETIDO / COFINS/CSLL NÃO RETIDOS", u"COFINS RETIDO / PIS/CSLL NÃO RETIDOS",
    u"COFINS/CSLL RETIDOS / PIS NÃO RETIDO", u"CSLL RETIDO / PIS/COFINS NÃO RETIDOS",
    u"PIS/CSLL RETIDOS / COFINS NÃO RETIDO", nullptr,
};
const char16_t* const kCaptions110[] = {
    u"NÃO", u"SIM",
};
const char16_t* const kCaptions111[] = {
    u"REGULAR", nullptr, nullptr,
};
const char16_t* const kCaptions112[] = {
    u"SIM", u"NÃO",
};
const char16_t* const kCaptions113[] = {
    u"NENHUM", u"FORNECIMENTO COM PAGTO. POSTERIOR", u"RECEBIMENTO PAGTO. C/ FORNEC. JÁ REALIZADO",
    u"FORNECIMENTO C/ PAGTO. JÁ REALIZADO", u"RECEBIMENTO PAGTO. C/ FORNEC. POSTERIOR",
    u"FORNECIMENTO E RECEBIMENTO DO PAGTO. CONCOMITANTES",
};
const char16_t* const kCaptions114[] = {
    u"O DESTINATÁRIO É O TOMADOR/ADQUIRENTE", u"O DESTINATÁRIO NÃO É O TOMADOR/ADQUIRENTE",
};
const char16_t* const kCaptions115[] = {
    u"01 - ALIMENTAÇÃO E BEBIDAS/FRIGOBAR", u"02 - MATERIAIS", u"03 - PRODUÇÃO EXTERNA",
    u"04 - REEMBOLSO DE DESPESAS", u"05 - REPASSE CONSORCIADO", u"06 - REPASSE PLANO DE SAÚDE",
    u"07 - SERVIÇOS", u"08 - SUBEMPREITADA DE MÃO DE OBRA", u"09 - PROFISSIONAL PARCEIRO",
    u"99 - OUTRAS DEDUÇÕES",
};
const char16_t* const kCaptions116[] = {
    u"NFS-E", u"NF-E", u"CT-E", u"OUTRO",
};
const char16_t* const kCaptions117[] = {
    u"01 - REPASSE REMUN. INTERMED. IMÓVEIS A CORRETORES",
    u"02 - REPASSE VALORES A FORNECEDOR REl. FORNECIM. INTERMED. AGÊNCIA TURISMO",
    u"03 - REEMBOLSO RECEB. POR AG. PROP. E PUB. POR VLR. RELAT. SERV. PRODUÇÃO EXTERNA",
    u"04 - REEMBOLSO RECEB. POR AG. PROP. E PUB. POR VLR. RELAT. SERV. MÍDIA",
    u"99 - OUTROS REEMBOLSOS OU RESSARCIMENTOS",
};
const char16_t* const kCaptions118[] = {
    u"SEM VÍNCULO C/ TOMADOR/PRESTADOR", u"CONTROLADA", u"CONTROLADORA", u"COLIGADA", u"MATRIZ",
    u"FILIAL OU SUCURSAL", u"OUTRO VÍNCULO", u"DESCONHECIDO",
};
const char16_t* const kCaptions119[] = {
    u"ALÍQUOTA", u"HISTÓRICO DE ALÍQUOTAS", u"CONVÊNIO", u"REGIMES ESPECIAIS", u"RETENÇÕES", u"BENEFÍCIOS",
};

const TOvEnumCaptionRow kCaptionRows[] = {
    {u"TOvReportPageType", 4, kCaptions0},
    {u"DODaCargaBal.TDODaCargaBalModelo", 11, kCaptions1},
    {u"TOvReportCarneModelo", 4, kCaptions2},
    {u"dfeConversaoNFe.TdfeIndicadorPagamento", 4, kCaptions3},
    {u"DODaDFe.Conversao.TtpIntegra", 3, kCaptions4},
    {u"dfeConversaoNFe.TdfeIndEscala", 3, kCaptions5},
    {u"dfeConversaoNFe.TdfeFormaPagamento", 24, nullptr},
    {u"dfeConversaoNFe.TdfeBandeiraCartao", 28, nullptr},
    {u"DODaDFe.Conversao.TOrigemMercadoria", 11, nullptr},
    {u"dfeConversaoNFe.TdfeDeterminacaoBaseIcms", 5, nullptr},
    {u"dfeConversaoNFe.TdfeDeterminacaoBaseIcmsST", 7, nullptr},
    {u"dfeConversaoNFe.TdfeCstIpi", 14, nullptr},
    {u"DODaDFe.Conversao.TCSTPis", 33, nullptr},
    {u"DODaDFe.Conversao.TCSTCofins", 33, nullptr},
    {u"dfeConversaoNFe.TdfeindISS", 7, nullptr},
    {u"dfeConversaoNFe.TdfeECFModRef", 4, kCaptions15},
    {u"dfeConversaoNFe.TdfeTipoViaTransp", 13, kCaptions16},
    {u"dfeConversaoNFe.TdfeTipoIntermedio", 3, kCaptions17},
    {u"dfeConversaoNFe.TdfeCRT", 4, kCaptions18},
    {u"DODaDFe.Conversao.TRegTrib", 2, kCaptions19},
    {u"DODaDFe.Conversao.TRegTribISSQN", 7, kCaptions20},
    {u"DODaDFe.Conversao.TindIEDest", 3, kCaptions21},
    {u"DODaBoletoConversao.TDODaBolLayOut", 11, kCaptions22},
    {u"DODaBoleto.TDODaTipoCobranca", 69, kCaptions23},
    {u"DODaDFe.Conversao.TTipoRodado", 7, kCaptions24},
    {u"DODaDFe.Conversao.TTipoCarroceria", 6, kCaptions25},
    {u"DODaDFe.Conversao.TtpProp", 3, kCaptions26},
    {u"dfeConversaoNFe.TdfeIndicadorTotal", 2, kCaptions27},
    {u"dfeConversaoNFe.TdfeTipoOperacao", 4, nullptr},
    {u"dfeConversaoNFe.TdfeCondicaoVeiculo", 3, nullptr},
    {u"dfeConversaoNFe.TdfeTipoArma", 2, nullptr},
    {u"dfeConversaoNFe.TdfeMotivoDesoneracaoICMS", 14, nullptr},
    {u"DODaDFe.Conversao.TindIncentivo", 2, nullptr},
    {u"DODaDFe.Conversao.TCSOSNIcms", 11, nullptr},
    {u"DODaDFe.Conversao.TCSTIcms", 34, nullptr},
    {u"DODaDFe.Conversao.TDODaTipoImpressao", 7, kCaptions35},
    {u"DODaDFe.Conversao.TDODaTipoEmissao", 9, kCaptions36},
    {u"DODaDFe.Conversao.TDODaTipoAmbiente", 2, kCaptions37},
    {u"dcteConversaoCTe.TdcteTipoCTe", 7, nullptr},
    {u"DODaDFe.Conversao.TDODaProcessoEmissao", 5, kCaptions39},
    {u"dcteConversaoCTe.TdcteTipoServico", 9, nullptr},
    {u"dcteConversaoCTe.TtpFretamento", 3, kCaptions41},
    {u"DODaDFe.Conversao.TUnidCarga", 4, kCaptions42},
    {u"DODaDFe.Conversao.TUnidTransp", 7, kCaptions43},
    {u"DODaMDFe.Conversao.TRspSegMDFe", 2, nullptr},
    {u"dcteConversaoCTe.TdcteRspSeg", 6, nullptr},
    {u"DODaMDFe.Conversao.TTpEmitenteMDFe", 3, kCaptions46},
    {u"DODaMDFe.Conversao.TTransportadorMDFe", 4, kCaptions47},
    {u"DODaMDFe.Conversao.TModalMDFe", 4, kCaptions48},
    {u"DODaDFe.Conversao.TTipoNFe", 2, kCaptions49},
    {u"dfeConversaoNFe.TdfeDestinoOperacao", 3, kCaptions50},
    {u"dfeConversaoNFe.TdfeFinalidadeNFe", 6, kCaptions51},
    {u"dfeConversaoNFe.TdfeConsumidorFinal", 2, kCaptions52},
    {u"dfeConversaoNFe.TdfePresencaComprador", 7, kCaptions53},
    {u"dfeConversaoNFe.TindIntermed", 3, kCaptions54},
    {u"dfeConversaoNFe.TdfeModalidadeFrete", 6, nullptr},
    {u"DODaDFe.Conversao.TindRegra", 2, kCaptions56},
    {u"DODaMTer.TDODaMTerModelo", 5, kCaptions57},
    {u"DODaPIXCD.TDODaPixCDAmbiente", 3, kCaptions58},
    {u"dfeConversaoNFe.TindImport", 2, kCaptions59},
    {u"dfeConversaoNFe.TmotRedAdRem", 2, kCaptions60},
    {u"TPixPSP", 14, kCaptions61},
    {u"DODaMDFe.Conversao.TtpValePed", 5, kCaptions62},
    {u"DODaMDFe.Conversao.TComp", 5, kCaptions63},
    {u"DODaMDFe.Conversao.TtpAntecip", 4, kCaptions64},
    {u"DODaMDFe.Conversao.TcategCombVeic", 11, kCaptions65},
    {u"DODaDFe.Conversao.TIndicador", 2, kCaptions66},
    {u"DODaDFe.Conversao.TIndicadorEx", 3, kCaptions67},
    {u"dcteConversaoCTe.TCRT", 5, kCaptions68},
    {u"DODaDFe.Conversao.TDODaTipoEvento", 96, kCaptions69},
    {u"DODaTEFAPI.TDODaTEFAPITipo", 13, kCaptions70},
    {u"DODaTEFAPI.TDODaTEFAPIExibicaoQRCode", 4, kCaptions71},
    {u"DODaTEFAPI.TDODaTEFAPIOperacaoAPI", 7, kCaptions72},
    {u"DODaTEFAPI.TDODaTEFAPITela", 3, kCaptions73},
    {u"DODaTEFAPI.TDODaTEFAPITiposEntrada", 5, kCaptions74},
    {u"DODaTEFAPI.TDODaTEFAPIValidacaoDado", 13, kCaptions75},
    {u"DODaTEFAPI.TDODaTEFAPITipoBarras", 3, kCaptions76},
    {u"DODaTEFAPI.TDODaTEFAPIDadoPinPad", 53, kCaptions77},
    {u"DODaTEFComum.TDODaTEFTratamentoTransacaoPendente", 3, kCaptions78},
    {u"DODaTEFComum.TDODaTEFTratamentoTransacaoInicializacao", 3, kCaptions79},
    {u"dfeConversaoNFe.TtpMotivo", 4, kCaptions80},
    {u"dfeConversaoNFe.TtpGuia", 8, kCaptions81},
    {u"DODaDFe.Conversao.TtpNFDebito", 9, kCaptions82},
    {u"dfeConversaoNFe.TtpNFCredito", 7, kCaptions83},
    {u"DODaDFe.Conversao.TtpEnteGov", 7, kCaptions84},
    {u"DODaDFe.Conversao.TtpOperGov", 5, kCaptions85},
    {u"DODaDFe.Conversao.TTpCredPresIBSZFM", 6, kCaptions86},
    {u"dfeConversaoNFe.TCSTIS", 8, kCaptions87},
    {u"DODaDFe.Conversao.TCSTIBSCBS", 19, kCaptions88},
    {u"DODaDFe.Conversao.TcCredPres", 14, kCaptions89},
    {u"dfeConversaoNFe.TdfeTipoAutor", 7, kCaptions90},
    {u"DODaDFe.Conversao.TIndAceitacao", 2, kCaptions91},
    {u"DODaDFe.Conversao.TtpALCZFMCBS", 2, kCaptions92},
    {u"DODaNFSeXConversao.TnfseRegimeEspecialTributacao", 24, kCaptions93},
    {u"DODaNFSeXConversao.TOptanteSN", 3, kCaptions94},
    {u"DODaNFSeXConversao.TRegimeApuracaoSN", 3, kCaptions95},
    {u"DODaNFSeXConversao.TtpEmit", 3, kCaptions96},
    {u"DODaNFSeXConversao.TcMotivoEmisTI", 5, kCaptions97},
    {u"DODaNFSeXConversao.TcMotivo", 6, kCaptions98},
    {u"DODaNFSeXConversao.TNaoNIF", 3, kCaptions99},
    {u"DODaNFSeXConversao.TmdPrestacao", 6, kCaptions100},
    {u"DODaNFSeXConversao.TmecAFComexP", 9, kCaptions101},
    {u"DODaNFSeXConversao.TmecAFComexT", 27, kCaptions102},
    {u"DODaNFSeXConversao.TMovTempBens", 4, kCaptions103},
    {u"DODaNFSeXConversao.TtribISSQN", 4, kCaptions104},
    {u"DODaNFSeXConversao.TtpImunidade", 7, kCaptions105},
    {u"DODaNFSeXConversao.TtpSusp", 3, kCaptions106},
    {u"DODaNFSeXConversao.TtpRetISSQN", 3, kCaptions107},
    {u"DODaNFSeXConversao.TCST", 35, kCaptions108},
    {u"DODaNFSeXConversao.TtpRetPisCofins", 11, kCaptions109},
    {u"DODaNFSeXConversao.TindTotTrib", 2, kCaptions110},
    {u"DODaNFSeXConversao.TfinNFSe", 3, kCaptions111},
    {u"DODaNFSeXConversao.TindFinal", 2, kCaptions112},
    {u"DODaNFSeXConversao.TtpOperGovNFSe", 6, kCaptions113},
    {u"DODaNFSeXConversao.TindDest", 2, kCaptions114},
    {u"DODaNFSeXConversao.TtpDedRed", 10, kCaptions115},
    {u"DODaNFSeXConversao.TtipoChaveDFe", 4, kCaptions116},
    {u"DODaNFSeXConversao.TtpReeRepRes", 5, kCaptions117},
    {u"DODaNFSeXConversao.TvincPrest", 8, kCaptions118},
    {u"DODaNFSeXConversao.TParamMunic", 6, kCaptions119},
};

// ---- End of the caption table --------------------------------------------------------------------

} // namespace

const TOvEnumCaptionRow* EnumCaptionRow(QStringView typeName)
{
    for (const TOvEnumCaptionRow& row : kCaptionRows)
        if (typeName == QStringView(row.TypeName)) return &row;
    return nullptr;
}

QString EnumCaptionTable(QStringView typeName, int ordinal)
{
    const TOvEnumCaptionRow* row = EnumCaptionRow(typeName);
    if (!row || !row->Captions || ordinal < 0 || ordinal >= row->Count || !row->Captions[ordinal]) return {};
    return QString::fromUtf16(row->Captions[ordinal]);
}

TOvEnumInfo::TOvEnumInfo(const char* typeName, const char* identifierList, Describer describer)
    : FTypeName(QString::fromUtf8(typeName)), FRow(EnumCaptionRow(FTypeName)), FDescriber(describer)
{
    const QStringList parts = QString::fromUtf8(identifierList).split(u',');
    for (const QString& part : parts) {
        const QString identifier = part.trimmed();
        Q_ASSERT_X(!identifier.contains(u'='), "TOvEnumInfo", "enumerators are numbered from 0 without gaps");
        if (!identifier.isEmpty()) FIdentifiers.append(identifier);
    }
}

QString TOvEnumInfo::Identifier(int ordinal) const
{
    if (ordinal < 0 || ordinal >= Count())
        throw platform::Exception(QStringLiteral("Valor %1 fora da enumeração %2").arg(ordinal).arg(FTypeName));
    return FIdentifiers.at(ordinal);
}

QString TOvEnumInfo::Caption(int ordinal) const
{
    QString caption;
    if (FRow && FRow->Captions) {
        if (ordinal < FRow->Count && FRow->Captions[ordinal]) caption = QString::fromUtf16(FRow->Captions[ordinal]);
    } else if (FDescriber) {
        caption = TextUpper(FDescriber(ordinal));
    }
    return caption.isEmpty() ? Identifier(ordinal) : caption;
}

QStringList TOvEnumInfo::Captions() const
{
    QStringList list;
    for (int i = 0; i < Count(); ++i) list.append(Caption(i));
    return list;
}

bool TOvEnumInfo::FindEnum(const QString& text) const
{
    return platform::traced(false, [&] { return IndexOfText(FIdentifiers, text) >= 0; });
}

int TOvEnumInfo::StringToEnum(const QString& text) const
{
    return platform::traced(0, [&] {
        if (TrimControl(text).isEmpty() || !FindEnum(text)) return 0;
        return IndexOfText(FIdentifiers, text);
    });
}

QString TOvEnumInfo::EnumToString(int ordinal) const
{
    return platform::traced(QString(), [&] { return Identifier(ordinal); });
}

QString TOvEnumInfo::EnumToStringList(const QString& exclusion) const
{
    return platform::traced(QString(), [&] {
        QString list;
        for (const QString& identifier : FIdentifiers)
            if (!exclusion.contains(identifier + u';', Qt::CaseSensitive)) list += identifier + kLineBreak;
        return TrimControl(list);
    });
}

QString TOvEnumInfo::EnumToTranslated(int ordinal) const
{
    return platform::traced(QString(), [&] { return Caption(ordinal); });
}

QString TOvEnumInfo::EnumToTranslatedList(const QString& exclusion) const
{
    return platform::traced(QString(), [&] {
        QString list;
        for (int i = 0; i < Count(); ++i)
            if (!exclusion.contains(FIdentifiers.at(i) + u';', Qt::CaseSensitive)) list += Caption(i) + kLineBreak;
        return TrimControl(list);
    });
}

int TOvEnumInfo::TranslatedToEnum(const QString& caption) const
{
    return platform::traced(0, [&] { return std::max(0, IndexOfText(Captions(), caption)); });
}

QString TOvEnumInfo::TranslatedToString(const QString& caption) const
{
    return platform::traced(QString(), [&] { return Identifier(TranslatedToEnum(caption)); });
}

QString TOvEnumInfo::StringToTranslated(const QString& text) const
{
    return platform::traced(QString(), [&] { return Caption(StringToEnum(text)); });
}

} // namespace ordavo
