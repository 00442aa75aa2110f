#!/usr/bin/env python3
"""Writes the shipped NF-e data of the installation: the code tables of "Configura" and the
database structure and screen definitions of the NF-e record's tables.

- install/Configura/municipios_ibge.ini: one section "UF_" + state per state (key COD_IBGE, the
  two-digit IBGE state code) and one section "UF" + state code + "-" + name per municipality (key
  COD_IBGE, the seven-digit code), the name upper-cased without accents and without any character
  but letters, digits, blank, comma, hyphen and full stop: the form the look-up builds from a typed
  name. From municipios.csv.
- install/Configura/paises_bacen.ini: one section per country named by its Brazilian-Portuguese
  name in capitals (key CODIGO, the central bank's code), from the central-bank / ISO 3166-1
  table of the NFS-e code conversions (src/doda/nfse/tabelas/DODaNFSeXPaises.inc) and the names
  of the iso-codes package.
- install/Configura/cest.ini: one section per NCM code or NCM prefix of the CEST table, its keys the
  CEST codes with their descriptions, from cest.csv (Convênio ICMS 142/2018 as published).
- install/SQL/tb_<table>.sql and install/Estrutura/<definition>.xml of the NF-e record's tables,
  and install/Update/<number>.txt that creates the tables on an existing database: the mapped
  columns come from the descriptor tables of src/business/fiscal/records/nfe/uniDataNfeMapa.cpp
  (column name and type letter), the control columns from the lists below.

Usage: scripts/gen-nfe-tabelas.py [--data DIR] [--update NUMBER]
The data folder defaults to ../shared/data beside the repository (or beside the main checkout
for a worktree). Run it again when the data or a descriptor table changes; the output is
committed.
"""
import argparse
import csv
import gettext
import json
import os
import re
import sys
import unicodedata
import zlib
from xml.sax.saxutils import escape

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAPA = os.path.join(REPO, 'src/business/fiscal/records/nfe/uniDataNfeMapa.cpp')
PAISES_INC = os.path.join(REPO, 'src/doda/nfse/tabelas/DODaNFSeXPaises.inc')
ISO_JSON = '/usr/share/iso-codes/json/iso_3166-1.json'

MUNICIPIOS_NOTICE = """; Códigos IBGE dos estados e municípios brasileiros.
; Dados públicos do IBGE, reunidos na coleção de domínio público sob licença MIT
; Copyright (c) 2016 Kelvin S. do Prado.
; Gerado por scripts/gen-nfe-tabelas.py; não edite.
"""

PAISES_NOTICE = """; Códigos de países do Banco Central do Brasil, com os nomes em português do pacote iso-codes.
; Gerado por scripts/gen-nfe-tabelas.py; não edite.
"""

CEST_NOTICE = """; Código Especificador da Substituição Tributária (CEST) por NCM ou início de NCM.
; Convênio ICMS 142/2018 como publicado; as alterações posteriores do convênio não estão aqui.
; Gerado por scripts/gen-nfe-tabelas.py; não edite.
"""

# Countries the central bank numbers more than once (a region apart): the code of the country itself.
PAIS_PREFERIDO = {'NL': 5738, 'ES': 2453, 'US': 2496, 'MY': 4553, 'PT': 6076, 'PA': 5800, 'KN': 6955}


def fisica(nome):
    """The database column of a layout name: Firebird 3 keeps at most 31 characters, so a longer
    name keeps its first 22, "_" and the CRC-32 of the whole name (as NfeColunaFisica does)."""
    if len(nome) <= 31:
        return nome
    return '%s_%08X' % (nome[:22], zlib.crc32(nome.encode('latin-1')) & 0xFFFFFFFF)


def sem_acentos(texto):
    return ''.join(c for c in unicodedata.normalize('NFD', texto) if unicodedata.category(c) != 'Mn')


def nome_municipio(nome):
    nome = sem_acentos(nome)
    nome = ''.join(c for c in nome if c.isalnum() or c in ' ,-.')
    return nome.strip().upper().strip()


def escrever(caminho, texto):
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    with open(caminho, 'w', encoding='utf-8', newline='\n') as f:
        f.write(texto)


def gerar_municipios(data):
    estados = {}
    linhas = []
    with open(os.path.join(data, 'municipios.csv'), encoding='utf-8') as f:
        for r in csv.DictReader(f, delimiter=';'):
            codigo = r['codigo_ibge'].strip()
            uf = r['uf'].strip().upper()
            estados[uf] = codigo[:2]
            linhas.append((codigo[:2], nome_municipio(r['nome']), codigo))
    out = [MUNICIPIOS_NOTICE]
    for uf in sorted(estados):
        out.append('[UF_%s]\nCOD_IBGE=%s\n' % (uf, estados[uf]))
    vistos = set()
    for cuf, nome, codigo in sorted(linhas):
        secao = 'UF%s-%s' % (cuf, nome)
        if secao in vistos:
            sys.exit('two municipalities with the section ' + secao)
        vistos.add(secao)
        out.append('[%s]\nCOD_IBGE=%s\n' % (secao, codigo))
    escrever(os.path.join(REPO, 'install/Configura/municipios_ibge.ini'), '\n'.join(out))


def gerar_paises():
    texto = open(PAISES_INC, encoding='utf-8').read()
    tabela = texto[texto.index('kPaisesSigla'):]
    tabela = tabela[:tabela.index('};')]
    codigos = {}
    for codigo, sigla in re.findall(r'\{(\d+), u"(\w\w)"\}', tabela):
        codigo = int(codigo)
        if sigla in PAIS_PREFERIDO and PAIS_PREFERIDO[sigla] != codigo:
            continue
        if sigla in codigos:
            sys.exit('two central-bank codes for ' + sigla)
        codigos[sigla] = codigo
    traducao = gettext.translation('iso_3166-1', localedir='/usr/share/locale', languages=['pt_BR'])
    nomes = {}
    for pais in json.load(open(ISO_JSON, encoding='utf-8'))['3166-1']:
        sigla = pais['alpha_2']
        if sigla not in codigos:
            continue
        nome = traducao.gettext(pais.get('common_name') or pais['name'])
        nome = nome.upper().strip()
        if nome in nomes:
            sys.exit('two countries named ' + nome)
        nomes[nome] = codigos[sigla]
    out = [PAISES_NOTICE]
    for nome in sorted(nomes):
        out.append('[%s]\nCODIGO=%d\n' % (nome, nomes[nome]))
    escrever(os.path.join(REPO, 'install/Configura/paises_bacen.ini'), '\n'.join(out))


def gerar_cest(data):
    secoes = {}
    with open(os.path.join(data, 'cest.csv'), encoding='utf-8') as f:
        for r in csv.DictReader(f):
            descricao = ' '.join(r['descricao'].split())
            for ncm in r['ncm_sh'].split(';'):
                ncm = ncm.strip()
                if ncm:
                    secoes.setdefault(ncm, []).append((r['cest'].strip(), descricao))
    out = [CEST_NOTICE]
    for ncm in sorted(secoes):
        linhas = ['[%s]' % ncm]
        for cest, descricao in secoes[ncm]:
            linhas.append('%s=%s' % (cest, descricao))
        out.append('\n'.join(linhas) + '\n')
    escrever(os.path.join(REPO, 'install/Configura/cest.ini'), '\n'.join(out))


# ---- the NF-e record's tables -----------------------------------------------------------------

# The tables: descriptor function of the mapping, definition file, caption, key, link, order column,
# the extra columns (name, SQL type, caption, options) before the mapped ones.
TABELAS = [
    ('MapaTabelaNfe', 'NFE', 'NFE.xml', 'NF-e / NFC-e', 'NFE_UUID', None, None),
    ('MapaTabelaDet', 'NFEDET', 'nfedet.xml', 'Itens da NF-e', 'NDE_UUID', 'NFE_UUID', 'NDE_SEQ'),
    ('MapaTabelaRef', 'NFEREF', 'nferef.xml', 'Documentos Referenciados', 'NRE_UUID', 'NFE_UUID', 'NRE_SEQ'),
    ('MapaTabelaVol', 'NFEVOL', 'nfevol.xml', 'Volumes', 'NFV_UUID', 'NFE_UUID', 'NFV_SEQ'),
    ('MapaTabelaPag', 'NFEPAG', 'nfepag.xml', 'Pagamentos', 'NFP_UUID', 'NFE_UUID', 'NFP_SEQ'),
    ('MapaTabelaDup', 'NFEDUP', 'nfedup.xml', 'Duplicatas', 'NDU_UUID', 'NFE_UUID', 'NDU_SEQ'),
    ('MapaTabelaReboque', 'NFEREBOQUE', 'nfereboque.xml', 'Reboques', 'NFR_UUID', 'NFE_UUID', 'NFR_SEQ'),
    ('MapaTabelaDetGCred', 'NFEDETGCRED', 'nfedetgcred.xml', 'Crédito Presumido', 'NDG_UUID', 'NDE_UUID', 'NDG_SEQ'),
    ('MapaTabelaDetArma', 'NFEDETARMA', 'nfedetarma.xml', 'Armamentos', 'NDA_UUID', 'NDE_UUID', 'NDA_SEQ'),
    ('MapaTabelaDetDi', 'NFEDETDI', 'nfedetdi.xml', 'Declarações de Importação', 'NDD_UUID', 'NDE_UUID', 'NDD_SEQ'),
    ('MapaTabelaDetDiAdi', 'NFEDETDIADI', 'nfedetdiadi.xml', 'Adições', 'NDI_UUID', 'NDD_UUID', 'NDI_SEQ'),
    ('MapaTabelaDetExport', 'NFEDETEXPORT', 'nfedetexport.xml', 'Exportação', 'NDX_UUID', 'NDE_UUID', 'NDX_SEQ'),
    ('MapaTabelaDetRastro', 'NFEDETRASTRO', 'nfedetrastro.xml', 'Rastreabilidade', 'NDR_UUID', 'NDE_UUID', 'NDR_SEQ'),
    ('MapaTabelaDetOrigComb', 'NFEDETORIGCOMB', 'nfedetorigcomb.xml', 'Origem do Combustível', 'NDO_UUID',
     'NDE_UUID', 'NDO_SEQ'),
]

# Columns besides the mapped ones: name, SQL type, caption, field type, options, default, group.
EXTRAS = {
    'NFE': [
        ('EMP_UUID', 'VARCHAR(36)', 'Empresa', 'cftLookup', 'cfoShowInGrid;cfoShowInInput;', '', 'Geral'),
        ('PES_UUID', 'VARCHAR(36)', 'Destinatário (Cadastro)', 'cftLookup', 'cfoShowInGrid;cfoShowInInput;', '', 'Geral'),
        ('NFE_ESTADOATUAL', "VARCHAR(30) DEFAULT 'itemCriado'", 'Status', 'cftCombo',
         'cfoReadOnly;cfoShowInGridDefault;cfoShowInGrid;cfoShowInInput;cfoShowInSearch;', 'itemCriado', 'Geral'),
        ('NFE_ESTADOMENSAGEM', 'BLOB SUB_TYPE 1', 'Mensagem do Status', 'cftMemo', 'cfoReadOnly;cfoShowInInput;', '',
         'Controle'),
        ('NFE_ENVIOCHAVE', 'VARCHAR(44)', 'Chave de Acesso', 'cftText',
         'cfoReadOnly;cfoShowInGrid;cfoShowInInput;cfoShowInSearch;', '', 'Controle'),
        ('NFE_ENVIOPROTOCOLO', 'VARCHAR(20)', 'Protocolo de Autorização', 'cftText',
         'cfoReadOnly;cfoShowInGrid;cfoShowInInput;cfoShowInSearch;', '', 'Controle'),
        ('NFE_ENVIODATA', 'DATE', 'Data do Envio', 'cftDate', 'cfoReadOnly;cfoShowInGrid;cfoShowInInput;', '', 'Controle'),
        ('NFE_ENVIOHORA', 'TIME', 'Hora do Envio', 'cftTime', 'cfoReadOnly;cfoShowInInput;', '', 'Controle'),
        ('NFE_ENVIOLOTE', 'INTEGER', 'Lote do Envio', 'cftNumeric', 'cfoReadOnly;cfoShowInInput;', '', 'Controle'),
        ('NFE_CANCELAMOTIVO', 'VARCHAR(255)', 'Motivo do Cancelamento', 'cftText', 'cfoReadOnly;cfoShowInInput;', '',
         'Controle'),
        ('NFE_CANCELAPROTOCOLO', 'VARCHAR(20)', 'Protocolo do Cancelamento', 'cftText', 'cfoReadOnly;cfoShowInInput;',
         '', 'Controle'),
        ('NFE_EPECPROTOCOLO', 'VARCHAR(20)', 'Protocolo do EPEC', 'cftText', 'cfoReadOnly;cfoShowInInput;', '', 'Controle'),
        ('NFE_UUID_SUBSTITUTA', 'VARCHAR(36)', 'Nota Substituta', 'cftText', 'cfoReadOnly;cfoShowInInput;', '', 'Controle'),
        ('NFE_AUTO_ULTIMA', 'TIMESTAMP', 'Última Tentativa Automática', 'cftText', 'cfoReadOnly;', '', 'Controle'),
        ('NFE_AUTO_TENTATIVAS', 'INTEGER DEFAULT 0', 'Tentativas Automáticas', 'cftNumeric', 'cfoReadOnly;', '0',
         'Controle'),
        ('NFE_CALCULOAUTO', 'SMALLINT DEFAULT 1', 'Cálculos Automáticos', 'cftBoolean', 'cfoShowInInput;', '1', 'Geral'),
    ],
    'NFEDET': [
        ('PRO_UUID', 'VARCHAR(36)', 'Produto', 'cftLookup', 'cfoShowInGrid;cfoShowInInput;', '', 'Produto'),
        ('PRG_UUID', 'VARCHAR(36)', 'GTIN', 'cftLookup', 'cfoShowInInput;', '', 'Produto'),
        ('NDE_CALCULOAUTO', 'SMALLINT DEFAULT 1', 'Cálculos Automáticos', 'cftBoolean', 'cfoShowInInput;', '1', 'Produto'),
        ('NDE_SERVICO', 'SMALLINT DEFAULT 0', 'Serviço', 'cftBoolean', 'cfoShowInInput;', '0', 'Produto'),
        ('NDE_NCMIMPOSTONOTA', 'VARCHAR(9)', 'NCM/NBS dos Tributos Aproximados', 'cftText', 'cfoShowInInput;', '',
         'Produto'),
        ('NDE_NCMIMPOSTONOTATEXTIPI', 'VARCHAR(3)', 'EX TIPI dos Tributos Aproximados', 'cftText', 'cfoShowInInput;', '',
         'Produto'),
    ],
    'NFEREBOQUE': [
        ('FRO_UUID', 'VARCHAR(36)', 'Veículo', 'cftText', 'cfoShowInInput;', '', 'Geral'),
    ],
}

# Floating-point columns of the document model (rates and values of the tax reform, unit prices,
# layout version, cane totals, presumed credit); the other decimal columns are amounts of four
# decimals.
FLUTUANTES = re.compile(r'^(NDE_IS_|NDE_IBSCBS_|NFE_TOTAL_IBSCBSTOT_|NFE_TOTAL_ISTOT_|NDG_)|'
                        r'^(NFE_TOTAL_VNFTOT|NFE_IDE_GCOMPRAGOV_PREDUTOR|NFE_INFNFE_VERSAO|NDE_DET_PROD_VUNCOM|'
                        r'NDE_DET_PROD_VUNTRIB|NFE_CANA_QTOTMES|NFE_CANA_QTOTANT|NFE_CANA_QTOTGER)$')

TAMANHOS = [
    (r'(CNPJCPF|CNPJ|CNPJFAB|CNPJPROD|CNPJPAG|CNPJRECEB|CPFRESPTEC)$', 14),
    (r'_(UF|UFST|UFDESEMB|UFTERCEIRO|UFCONS|UFSAIDAPAIS|UFGUIA|UFPAG)$', 2),
    (r'_(IE|IEST|IM)$', 20),
    (r'_(XNOME|XFANT|XLGR|XBAIRRO|XMUN|XPAIS|XPROD|XENDER|XORGAO|XAGENTE|XLOCDESEMB|XLOCEXPORTA|XLOCDESPACHO)$', 120),
    (r'_(REFNFE|REFNFESIG|REFCTE|CHNFE|CHAVEACESSO)$', 44),
    (r'_(FONE)$', 14),
    (r'_(CNAE|CEST)$', 7),
    (r'_(NCM|ISUF|ISUFEMIT)$', 9),
    (r'_(CFOP|AAMM)$', 4),
    (r'_(EXTIPI|CENQ|CSTIS)$', 12),
    (r'_(UCOM|UTRIB)$', 6),
    (r'_(CEAN|CEANTRIB)$', 14),
    (r'_(XJUST)$', 256),
    (r'_(INFADPROD)$', 500),
    (r'_(EMAIL)$', 60),
    (r'_(CCLASSTRIB|CCLASSTRIBIS|CCLASSTRIBREG)$', 6),
]

GRUPOS = {
    'NFE': [('NFE_INFNFE_', 'Identificação'), ('NFE_IDE_', 'Identificação'), ('NFE_EMIT_', 'Emitente'),
            ('NFE_AVULSA_', 'Avulsa'), ('NFE_DEST_', 'Destinatário'), ('NFE_AUTXML_', 'Destinatário'),
            ('NFE_RETIRADA_', 'Retirada'), ('NFE_ENTREGA_', 'Entrega'), ('NFE_TOTAL_', 'Totais'),
            ('NFE_TRANSP_', 'Transporte'), ('NFE_COBR_', 'Cobrança'), ('NFE_PAG_', 'Cobrança'),
            ('NFE_INFINTERMED_', 'Informações Adicionais'), ('NFE_INFADIC_', 'Informações Adicionais'),
            ('NFE_EXPORTA_', 'Exportação e Compra'), ('NFE_COMPRA_', 'Exportação e Compra'), ('NFE_CANA_', 'Cana'),
            ('NFE_AGROP_', 'Agropecuário')],
    'NFEDET': [('NDE_DET_', 'Produto'), ('NDE_PROD_VEICPROD_', 'Veículo'), ('NDE_PROD_MED_', 'Produto'),
               ('NDE_PROD_COMB_', 'Combustível'), ('NDE_COMB_', 'Combustível'), ('NDE_IMPOSTO_', 'Produto'),
               ('NDE_ICMSUFDEST_', 'ICMS'), ('NDE_ICMS_', 'ICMS'), ('NDE_IPI_', 'IPI'), ('NDE_II_', 'IPI'),
               ('NDE_PISST_', 'PIS'), ('NDE_PIS_', 'PIS'), ('NDE_COFINSST_', 'COFINS'), ('NDE_COFINS_', 'COFINS'),
               ('NDE_ISSQN_', 'ISSQN'), ('NDE_IS_', 'IS'), ('NDE_IBSCBS_', 'IBS/CBS'), ('NDE_DFEREFERENCIADO_', 'Produto')],
}

# Captions of the common layout tags; other columns show their tag.
LEGENDAS = {
    'CNPJCPF': 'CNPJ/CPF', 'CNPJ': 'CNPJ', 'XNOME': 'Nome / Razão Social', 'XFANT': 'Nome Fantasia',
    'IE': 'Inscrição Estadual', 'IEST': 'IE do Substituto', 'IM': 'Inscrição Municipal', 'CNAE': 'CNAE',
    'CRT': 'Regime Tributário', 'XLGR': 'Logradouro', 'NRO': 'Número', 'XCPL': 'Complemento', 'XBAIRRO': 'Bairro',
    'CMUN': 'Código do Município', 'XMUN': 'Município', 'UF': 'UF', 'CEP': 'CEP', 'CPAIS': 'Código do País',
    'XPAIS': 'País', 'FONE': 'Telefone', 'EMAIL': 'E-mail', 'CUF': 'Código da UF', 'CNF': 'Código Numérico',
    'NATOP': 'Natureza da Operação', 'MOD': 'Modelo', 'SERIE': 'Série', 'NNF': 'Número', 'DEMI': 'Data de Emissão',
    'HEMI': 'Hora de Emissão', 'DSAIENT': 'Data de Saída/Entrada', 'HSAIENT': 'Hora de Saída/Entrada',
    'TPNF': 'Tipo da Nota', 'IDDEST': 'Destino da Operação', 'CMUNFG': 'Município do Fato Gerador',
    'TPIMP': 'Tipo de Impressão', 'TPEMIS': 'Tipo de Emissão', 'TPAMB': 'Ambiente', 'FINNFE': 'Finalidade',
    'INDFINAL': 'Consumidor Final', 'INDPRES': 'Presença do Comprador', 'INDINTERMED': 'Intermediador',
    'PROCEMI': 'Processo de Emissão', 'VERPROC': 'Versão do Aplicativo', 'DCONT': 'Data da Contingência',
    'HCONT': 'Hora da Contingência', 'XJUST': 'Justificativa da Contingência', 'VERSAO': 'Versão do Leiaute',
    'INDIEDEST': 'Indicador da IE', 'VPROD': 'Valor dos Produtos', 'VNF': 'Valor da Nota', 'VFRETE': 'Frete',
    'VSEG': 'Seguro', 'VDESC': 'Desconto', 'VOUTRO': 'Outras Despesas', 'VBC': 'Base de Cálculo', 'VICMS': 'ICMS',
    'VTOTTRIB': 'Tributos Aproximados', 'MODFRETE': 'Modalidade do Frete', 'INFCPL': 'Informações Complementares',
    'INFADFISCO': 'Informações ao Fisco', 'CPROD': 'Código', 'XPROD': 'Descrição', 'NCM': 'NCM', 'CEST': 'CEST',
    'CFOP': 'CFOP', 'UCOM': 'Unidade', 'QCOM': 'Quantidade', 'VUNCOM': 'Valor Unitário', 'CEAN': 'GTIN',
    'CEANTRIB': 'GTIN Tributável', 'UTRIB': 'Unidade Tributável', 'QTRIB': 'Quantidade Tributável',
    'VUNTRIB': 'Valor Unitário Tributável', 'NITEM': 'Item', 'ORIG': 'Origem', 'CST': 'CST', 'CSOSN': 'CSOSN',
    'PICMS': 'Alíquota do ICMS', 'TPAG': 'Forma de Pagamento', 'VPAG': 'Valor', 'INDPAG': 'Indicador de Pagamento',
    'NDUP': 'Número', 'DVENC': 'Vencimento', 'VDUP': 'Valor', 'PLACA': 'Placa', 'RNTC': 'RNTC', 'QVOL': 'Quantidade',
    'ESP': 'Espécie', 'MARCA': 'Marca', 'NVOL': 'Numeração', 'PESOL': 'Peso Líquido', 'PESOB': 'Peso Bruto',
    'REFNFE': 'Chave da NF-e Referenciada', 'VITEM': 'Valor do Item',
}

PADROES = {
    'NFE_IDE_MOD': '55', 'NFE_IDE_TPNF': 'tnSaida', 'NFE_IDE_IDDEST': 'doInterna', 'NFE_IDE_TPIMP': 'tiRetrato',
    'NFE_IDE_TPEMIS': 'teNormal', 'NFE_IDE_FINNFE': 'fnNormal', 'NFE_IDE_INDPRES': 'pcPresencial',
    'NFE_IDE_PROCEMI': 'peAplicativoContribuinte', 'NFE_TRANSP_MODFRETE': 'mfSemFrete', 'NFE_IDE_NNF': '0',
    'NDE_DET_PROD_INDTOT': 'itSomaTotalNFe', 'NDE_DET_PROD_INDESCALA': 'ieNenhum',
}

# Columns of the list screens.
GRADE_PADRAO = {'NFE_IDE_MOD', 'NFE_IDE_SERIE', 'NFE_IDE_NNF', 'NFE_IDE_DEMI', 'NFE_DEST_XNOME',
                'NFE_TOTAL_ICMSTOT_VNF', 'NDE_DET_NITEM', 'NDE_DET_PROD_CPROD', 'NDE_DET_PROD_XPROD',
                'NDE_DET_PROD_QCOM', 'NDE_DET_PROD_VUNCOM', 'NDE_DET_PROD_VPROD', 'NDE_DET_PROD_CFOP'}

ACOES = [('AGERAR', 'Gerar XML'), ('ATRANSMITIR', 'Transmitir'), ('ACANCELAR', 'Cancelar'),
         ('ACANCELARSUBST', 'Cancelar por Substituição'), ('ACONSULTAR', 'Consultar'), ('AEPEC', 'EPEC'),
         ('AATORINTERESSADO', 'Ator Interessado'), ('AEVENTO', 'Eventos'), ('AEMAIL', 'Enviar por E-mail'),
         ('ACARTA', 'Carta de Correção'), ('AINSUCESSO', 'Insucesso na Entrega'), ('AINUTILIZA', 'Inutilizar Numeração'),
         ('AMASSA', 'Processar em Massa'), ('ACADASTRO', 'Consultar Cadastro'), ('ASTATUS', 'Status do Serviço'),
         ('AIBPT', 'Tabela IBPT'), ('ANUMEROS', 'Numeração Fiscal'), ('AXML', 'Ver XML'),
         ('AXMLCARREGA', 'Carregar XML'), ('AXMLADICIONA', 'Adicionar XML'), ('AADMCSC', 'Administrar CSC'),
         ('ALOG', 'Log')]

SUBDETALHES = {
    'NFE': [('DET', 'ITENS', 'NFE_UUID'), ('REF', 'REFERENCIADOS', 'NFE_UUID'), ('REBOQUE', 'REBOQUES', 'NFE_UUID'),
            ('VOL', 'VOLUMES', 'NFE_UUID'), ('DUP', 'DUPLICATAS', 'NFE_UUID'), ('PAG', 'PAGAMENTOS', 'NFE_UUID')],
    'NFEDET': [('RASTRO', 'RASTREABILIDADE', 'NDE_UUID'), ('EXPORTA', 'EXPORTAÇÃO', 'NDE_UUID'),
               ('IMPORTA', 'IMPORTAÇÃO', 'NDE_UUID'), ('ARMA', 'ARMAMENTOS', 'NDE_UUID'),
               ('GCRED', 'CRÉDITO PRESUMIDO', 'NDE_UUID'), ('ORIGCOMB', 'ORIGEM DO COMBUSTÍVEL', 'NDE_UUID')],
    'NFEDETDI': [('ADICAO', 'ADIÇÕES', 'NDD_UUID')],
}

LOOKUPS = {
    'EMP_UUID': ('SELECT EMP_UUID, EMP_FANTASIA FROM EMPRESA ORDER BY EMP_FANTASIA', 'EMP_UUID', 'EMP_FANTASIA'),
    'PES_UUID': ('SELECT PES_UUID, PES_NOME FROM PESSOA WHERE PES_ATIVO = 1 ORDER BY PES_NOME', 'PES_UUID', 'PES_NOME'),
    'PRO_UUID': ('SELECT PRO_UUID, PRO_DESCRICAO FROM PRODUTO ORDER BY PRO_DESCRICAO', 'PRO_UUID', 'PRO_DESCRICAO'),
    'PRG_UUID': ('SELECT PRG_UUID, PRG_GTINCOM FROM PRODUTOGTIN', 'PRG_UUID', 'PRG_GTINCOM'),
}


def colunas_mapeadas(funcao):
    texto = open(MAPA, encoding='utf-8').read()
    inicio = texto.index('TNfeTabela<') and texto.index(' ' + funcao + '()')
    fim = texto.index('\n}\n', inicio)
    corpo = texto[inicio:fim]
    return [(fisica(n), t, n) for n, t in re.findall(r'"(N[A-Z]{2}_[A-Z0-9_]+)",\s*\'(.)\'', corpo)]


def tipo_sql(nome, tipo):
    if tipo in 'tc':
        if nome.endswith(('_INFCPL', '_INFADFISCO')):
            return 'BLOB SUB_TYPE 1'
        if tipo == 'c':
            return 'VARCHAR(9)'
        for padrao, tamanho in TAMANHOS:
            if re.search(padrao, nome):
                return 'VARCHAR(%d)' % tamanho
        return 'VARCHAR(60)'
    if tipo == 'l':
        return 'BLOB SUB_TYPE 1'
    if tipo == 'e':
        return 'VARCHAR(40)'
    if tipo == 'i':
        return 'INTEGER'
    if tipo == 'd':
        return 'DATE'
    if tipo == 'h':
        return 'TIME'
    if tipo == 'n':
        return 'DOUBLE PRECISION' if FLUTUANTES.search(nome) else 'NUMERIC(18,4)'
    sys.exit('unknown type letter %s of %s' % (tipo, nome))


def grupo(tabela, nome):
    for prefixo, g in GRUPOS.get(tabela, []):
        if nome.startswith(prefixo):
            return g
    return 'Geral'


def campo_xml(tabela, nome, tipo_campo, legenda, opcoes, padrao, grupo_):
    linhas = ['    <ITEM>',
              '      <FIELDNAME>%s</FIELDNAME>' % nome,
              '      <TABLENAME>%s</TABLENAME>' % tabela,
              '      <DISPLAYNAME>%s</DISPLAYNAME>' % escape(legenda),
              '      <FIELDTYPE>%s</FIELDTYPE>' % tipo_campo,
              '      <GROUP>%s</GROUP>' % escape(grupo_),
              '      <OPTIONS>%s</OPTIONS>' % opcoes]
    if nome in LOOKUPS:
        sql, chave, vista = LOOKUPS[nome]
        linhas += ['      <LISTSQL>%s</LISTSQL>' % escape(sql), '      <LISTFIELDKEY>%s</LISTFIELDKEY>' % chave,
                   '      <LISTFIELDVIEW>%s</LISTFIELDVIEW>' % vista, '      <WINDOWPERCENT>60</WINDOWPERCENT>']
    if nome == 'NFE_ESTADOATUAL':
        linhas += ['      <LISTITEMS>CRIADO;XML GERADO;TRANSMITIDO;DENEGADO;CANCELADO;ERRO DE CONEXÃO;ERRO NO XML;'
                   'ERRO NO CERTIFICADO;REJEITADO;OUTRO ERRO;</LISTITEMS>',
                   '      <LISTVALUES>itemCriado;itemXMLGerado;itemTransmitido;itemDenegado;itemCancelado;'
                   'itemErroConexao;itemErroXML;itemErroCertificado;itemErroRejeicao;itemErroOutro;</LISTVALUES>']
    if padrao != '':
        linhas.append('      <DEFAULTVALUE>%s</DEFAULTVALUE>' % escape(padrao))
    linhas.append('    </ITEM>')
    return '\n'.join(linhas)


def legenda(nome):
    tag = nome.rsplit('_', 1)[1]
    texto = LEGENDAS.get(tag, tag)
    return texto


def gerar_tabela(funcao, tabela, definicao, titulo, chave, vinculo, ordem):
    mapeadas = colunas_mapeadas(funcao)
    if not mapeadas:
        sys.exit('no columns found for ' + funcao)
    extras = EXTRAS.get(tabela, [])
    ddl = ['CREATE TABLE %s (' % tabela, '  %s VARCHAR(36) NOT NULL,' % chave]
    if vinculo:
        ddl.append('  %s VARCHAR(36) NOT NULL,' % vinculo)
        ddl.append('  %s INTEGER GENERATED BY DEFAULT AS IDENTITY,' % ordem)
    for nome, sql, *_ in extras:
        ddl.append('  %s %s,' % (nome, sql))
    vistos = {chave, vinculo}
    for nome, tipo, logico in mapeadas:
        if nome in vistos:
            sys.exit('column twice: ' + nome)
        vistos.add(nome)
        ddl.append('  %s %s,' % (nome, tipo_sql(logico, tipo)))
    ddl.append('  CONSTRAINT PK_%s PRIMARY KEY (%s)' % (tabela, chave))
    ddl.append(')')
    sql = '\n'.join(ddl) + '\n'
    escrever(os.path.join(REPO, 'install/SQL/tb_%s.sql' % tabela.lower()), sql)

    campos = [campo_xml(tabela, chave, 'cftText', 'Código Interno', 'cfoCreateUUID;cfoReadOnly;', '', 'Geral')]
    if vinculo:
        campos.append(campo_xml(tabela, vinculo, 'cftText', 'Vínculo', 'cfoReadOnly;', '', 'Geral'))
    for nome, _sql, texto, tipo_campo, opcoes, padrao, g in extras:
        campos.append(campo_xml(tabela, nome, tipo_campo, texto, opcoes, padrao, g))
    for nome, tipo, logico in mapeadas:
        tipo_campo = {'t': 'cftText', 'c': 'cftText', 'l': 'cftMemo', 'e': 'cftCombo', 'i': 'cftNumeric',
                      'n': 'cftNumeric', 'd': 'cftDate', 'h': 'cftTime'}[tipo]
        if logico.endswith(('_INFCPL', '_INFADFISCO')):
            tipo_campo = 'cftMemo'
        opcoes = ''
        if logico.endswith('_XPAIS') and tabela == 'NFE':
            tipo_campo = 'cftCombo'
            opcoes += 'cfoListEditable;'
        if tipo == 'c':
            opcoes += 'cfoCEP;'
        if tipo == 'n' and not FLUTUANTES.search(logico):
            tag = logico.rsplit('_', 1)[1]
            opcoes += 'cfoPercent;' if tag.startswith('P') else ('cfoQuantity;' if tag.startswith('Q') else 'cfoCurrency;')
        if logico in GRADE_PADRAO:
            opcoes += 'cfoShowInGridDefault;'
        opcoes += 'cfoShowInGrid;cfoShowInInput;'
        if tipo in 'tc' and logico in GRADE_PADRAO:
            opcoes += 'cfoShowInSearch;'
        # the rates and values of the tax reform and of the selective tax stay empty until given: an
        # empty one is told apart from a zero one
        sem_padrao = logico in ('NFE_IDE_SERIE', 'NFE_IDE_CNF') or FLUTUANTES.search(logico)
        padrao = PADROES.get(logico, '0' if tipo in 'in' and not sem_padrao else '')
        campos.append(campo_xml(tabela, nome, tipo_campo, legenda(logico), opcoes, padrao, grupo(tabela, logico)))

    xml = ['<?xml version="1.0" encoding="UTF-8"?>', '<FORM>', '  <ID>%s</ID>' % tabela,
           '  <FORMNAME>%s</FORMNAME>' % escape(titulo), '  <TABLENAME>%s</TABLENAME>' % tabela,
           '  <KEYFIELD>%s</KEYFIELD>' % chave, '  <VISIBLEBUTTONS>cfbInsert;cfbEdit;cfbDelete;</VISIBLEBUTTONS>',
           '  <SQL>SELECT %s.* FROM %s</SQL>' % (tabela, tabela), '  <FIELDLIST>']
    xml += campos
    xml.append('  </FIELDLIST>')
    if tabela in SUBDETALHES:
        xml.append('  <SUBDETAILLIST>')
        for ident, texto, campo in SUBDETALHES[tabela]:
            xml += ['    <ITEM>', '      <ID>%s</ID>' % ident, '      <DISPLAYTEXT>%s</DISPLAYTEXT>' % escape(texto),
                    '      <DETAILFIELD>%s</DETAILFIELD>' % campo, '    </ITEM>']
        xml.append('  </SUBDETAILLIST>')
    if tabela == 'NFE':
        xml.append('  <ACTIONLIST>')
        for ident, texto in ACOES:
            xml.append('    <ITEM><ID>%s</ID><DISPLAYTEXT>%s</DISPLAYTEXT><ACTIONTYPE>catTop</ACTIONTYPE></ITEM>'
                       % (ident, escape(texto)))
        xml.append('  </ACTIONLIST>')
        xml += ['  <REPORTLIST>',
                '    <ITEM><ID>RELDANFE</ID><REPORTNAME>DANFE</REPORTNAME><REPORTTYPE>crtManual</REPORTTYPE></ITEM>',
                '    <ITEM><ID>RELCFOP</ID><REPORTNAME>Totais por CFOP</REPORTNAME><REPORTTYPE>crtManual</REPORTTYPE></ITEM>',
                '  </REPORTLIST>']
    xml.append('</FORM>')
    escrever(os.path.join(REPO, 'install/Estrutura/' + definicao), '\n'.join(xml) + '\n')
    return tabela, sql


FISCALNUMERO_SQL = """CREATE TABLE FISCALNUMERO (
  FIN_UUID VARCHAR(36) NOT NULL,
  FIN_CNPJ VARCHAR(14) NOT NULL,
  FIN_MODELO INTEGER NOT NULL,
  FIN_TIPO VARCHAR(20) NOT NULL,
  FIN_SERIE INTEGER DEFAULT 0 NOT NULL,
  FIN_NUMERO INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_FISCALNUMERO PRIMARY KEY (FIN_UUID),
  CONSTRAINT UK_FISCALNUMERO UNIQUE (FIN_CNPJ, FIN_MODELO, FIN_SERIE, FIN_TIPO)
)
"""


def gerar_update(numero, tabelas):
    blocos = []
    for tabela, sql in tabelas:
        texto = sql.strip().replace("'", "''")
        blocos.append("EXECUTE BLOCK AS\nBEGIN\n  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%s')) "
                      "THEN\n    EXECUTE STATEMENT '%s';\nEND\n@@FIM_DE_COMANDO_SQL@@\n" % (tabela, texto))
    escrever(os.path.join(REPO, 'install/Update/%d.txt' % numero), ''.join(blocos))


def main():
    pai = os.path.dirname(REPO)
    padrao = os.path.join(pai, 'shared/data')
    if not os.path.isdir(padrao):
        padrao = os.path.join(os.path.dirname(pai), 'shared/data')
    p = argparse.ArgumentParser()
    p.add_argument('--data', default=padrao)
    p.add_argument('--update', type=int, default=1275)
    a = p.parse_args()
    gerar_municipios(a.data)
    gerar_paises()
    gerar_cest(a.data)
    escrever(os.path.join(REPO, 'install/SQL/tb_fiscalnumero.sql'), FISCALNUMERO_SQL)
    tabelas = [('FISCALNUMERO', FISCALNUMERO_SQL)]
    for t in TABELAS:
        tabelas.append(gerar_tabela(*t))
    gerar_update(a.update, tabelas)


if __name__ == '__main__':
    main()
