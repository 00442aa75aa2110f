#!/usr/bin/env python3
"""Writes the constant tables of the NFS-e code conversions into src/doda/nfse/tabelas/.

- DODaNFSeXMunicipios.inc: the municipality code pairs (IBGE code, federal revenue's four-digit
  TOM code) from municipios.csv ("codigo_ibge;nome;uf;codigo_tom"), as one array sorted by IBGE
  code and one dense array of 9,998 slots indexed by the TOM code. Both directions of the
  conversion read the same pairs.
- DODaNFSeXPaises.inc: the two country tables: central-bank code -> ISO 3166-1 alpha-2 (table A,
  below) and alpha-2 / ISO 3166-1 numeric / central-bank code (table B: table A with the
  differences below, the numeric codes read from the iso-codes package).

Usage: scripts/gen-nfse-tabelas.py [--data DIR] [--iso FILE] [--out DIR]
The defaults are ../shared/data beside the repository, the iso-codes package's file and the
tree's own tabelas folder. Run it again when the data changes; the test of the conversions
compares its output with the checked-in files.
"""
import argparse
import csv
import json
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Central-bank country code and ISO 3166-1 alpha-2 code, in ascending code order. Regions that the
# central bank numbers apart carry the code of the country they belong to; 7595 is Sudan.
TABELA_A = """
132 AF, 175 AL, 230 DE, 310 BF, 370 AD, 400 AO, 418 AI, 434 AG, 477 NL, 531 SA, 590 DZ, 639 AR,
647 AM, 655 AW, 698 AU, 728 AT, 736 AZ, 779 BS, 809 BH, 817 BD, 833 BB, 850 BY, 876 BE, 884 BZ,
906 BM, 930 MM, 973 BO, 981 BA, 1015 BW, 1058 BR, 1082 BN, 1112 BG, 1155 BI, 1198 BT, 1279 CV,
1376 KY, 1414 KH, 1457 CM, 1490 CA, 1504 GG, 1508 JE, 1511 ES, 1538 KZ, 1546 QA, 1589 CL, 1600 CN,
1619 TW, 1635 CY, 1651 CC, 1694 CO, 1732 KM, 1775 CG, 1830 CK, 1872 KP, 1902 KR, 1937 CI, 1953 HR,
1961 CR, 1988 KW, 1996 CU, 2003 CW, 2291 BJ, 2321 DK, 2356 DM, 2399 EC, 2402 EG, 2437 ER, 2445 AE,
2453 ES, 2461 SI, 2470 SK, 2496 US, 2518 EE, 2534 ET, 2550 FK, 2593 FO, 2674 PH, 2712 FI, 2755 FR,
2810 GA, 2852 GM, 2895 GH, 2917 GE, 2933 GI, 2976 GD, 3018 GR, 3050 GL, 3093 GP, 3131 GU, 3174 GT,
3255 GF, 3298 GN, 3310 GQ, 3344 GW, 3379 GY, 3417 HT, 3450 HN, 3514 HK, 3557 HU, 3573 YE, 3595 IM,
3611 IN, 3654 ID, 3697 IQ, 3727 IR, 3751 IE, 3794 IS, 3832 IL, 3867 IT, 3913 JM, 3964 US, 3999 JP,
4030 JO, 4111 KI, 4200 LA, 4235 MY, 4260 LS, 4278 LV, 4316 LB, 4340 LR, 4383 LY, 4405 LI, 4421 LT,
4456 LU, 4472 MO, 4499 MK, 4502 MG, 4525 PT, 4553 MY, 4588 MW, 4618 MV, 4642 ML, 4677 MT, 4723 MP,
4740 MA, 4766 MH, 4774 MQ, 4855 MU, 4880 MR, 4885 YT, 4901 US, 4936 MX, 4944 MD, 4952 MC, 4979 MN,
4985 ME, 4995 FM, 5010 MS, 5053 MZ, 5070 NA, 5088 NR, 5118 CX, 5177 NP, 5215 NI, 5258 NE, 5282 NG,
5312 NU, 5355 NF, 5380 NO, 5428 NC, 5452 PG, 5487 NZ, 5517 VU, 5568 OM, 5665 UM, 5738 NL, 5754 PW,
5762 PK, 5780 PS, 5800 PA, 5860 PY, 5894 PE, 5932 PN, 5991 PF, 6033 PL, 6076 PT, 6114 PR, 6238 KE,
6254 KG, 6289 GB, 6408 CF, 6475 DO, 6602 RE, 6653 ZW, 6700 RO, 6750 RW, 6769 RU, 6777 SB, 6781 KN,
6858 EH, 6874 SV, 6904 WS, 6912 AS, 6955 KN, 6971 SM, 6980 MF, 6998 SX, 7005 PM, 7056 VC, 7102 SH,
7153 LC, 7200 ST, 7285 SN, 7315 SC, 7358 SL, 7370 RS, 7412 SG, 7447 SY, 7480 SO, 7501 LK, 7544 SZ,
7560 ZA, 7595 SD, 7600 SS, 7641 SE, 7676 CH, 7706 SR, 7722 TJ, 7765 TH, 7803 TZ, 7820 IO, 7838 DJ,
7889 TD, 7919 CZ, 7951 TL, 8001 TG, 8052 TK, 8109 TO, 8150 TT, 8206 TN, 8230 TC, 8249 TM, 8273 TR,
8281 TV, 8311 UA, 8338 UG, 8451 UY, 8478 UZ, 8486 VA, 8508 VE, 8583 VN, 8630 VG, 8664 VI, 8702 FJ,
8737 US, 8885 CD, 8907 ZM, 8958 PA
"""

# Table B is table A without the regions that share a country's alpha-2 code, with other
# central-bank codes for four countries and with the territories that table A lacks.
B_SEM = {477, 1511, 3964, 4235, 4525, 4901, 6781, 8737, 8958}
B_OUTRO_CODIGO = {"CW": 200, "GG": 3212, "JE": 3930, "YT": 4898}
B_MAIS = [("AQ", 420), ("BQ", 990), ("BV", 1023), ("GS", 2925), ("HM", 3433), ("BL", 6939),
          ("SJ", 7552), ("TF", 7811), ("WF", 8753)]

MAX_TOM = 9997


def falha(texto):
    sys.exit(f"gen-nfse-tabelas: {texto}")


def ler_municipios(caminho):
    pares = []
    with open(caminho, encoding="utf-8", newline="") as f:
        linhas = csv.reader(f, delimiter=";")
        if next(linhas, None) != ["codigo_ibge", "nome", "uf", "codigo_tom"]:
            falha(f"{caminho}: unexpected header")
        for n, campos in enumerate(linhas, start=2):
            if len(campos) != 4 or not campos[0].isdigit() or len(campos[0]) != 7 \
                    or not campos[3].isdigit() or len(campos[3]) != 4:
                falha(f"{caminho}:{n}: bad row {campos!r}")
            pares.append((int(campos[0]), int(campos[3]), campos[2]))
    pares.sort()
    ibges = [p[0] for p in pares]
    toms = [p[1] for p in pares]
    if len(set(ibges)) != len(ibges):
        falha("an IBGE code occurs twice")
    if len(set(toms)) != len(toms):
        falha("a TOM code occurs twice")
    if max(toms) > MAX_TOM:
        falha(f"a TOM code above {MAX_TOM}")
    return pares


def linhas_agrupadas(itens, por_linha):
    return [", ".join(itens[i:i + por_linha]) + "," for i in range(0, len(itens), por_linha)]


def municipios_inc(pares, aviso):
    saida = ["// Generated by scripts/gen-nfse-tabelas.py from municipios.csv; do not edit.",
             "// Municipality code pairs: IBGE code and the federal revenue's four-digit (TOM) code.",
             "// The data's notice (README.md beside this file):"]
    saida += ["//   " + l if l else "//" for l in aviso.strip().splitlines()]
    saida.append("")
    saida.append(f"// {len(pares)} pairs sorted by IBGE code: {{IBGE code, TOM code}}.")
    saida.append(f"constexpr TMunicipioTOM kMunicipiosTOM[{len(pares)}] = {{")
    saida += ["    " + l for l in linhas_agrupadas([f"{{{i}, {t}}}" for i, t, _ in pares], 6)]
    saida.append("};")
    saida.append("")
    indice = [-1] * (MAX_TOM + 1)
    for n, (_, tom, _) in enumerate(pares):
        indice[tom] = n
    saida.append(f"// Position in kMunicipiosTOM of the pair of each TOM code 0 to {MAX_TOM}; -1 where no")
    saida.append("// municipality has the code.")
    saida.append(f"constexpr std::int16_t kIndicePorTOM[{MAX_TOM + 1}] = {{")
    saida += ["    " + l for l in linhas_agrupadas([str(i) for i in indice], 16)]
    saida.append("};")
    return "\n".join(saida) + "\n"


def paises_inc(caminho_iso):
    with open(caminho_iso, encoding="utf-8") as f:
        iso = {p["alpha_2"]: int(p["numeric"]) for p in json.load(f)["3166-1"]}
    tabela_a = []
    for item in TABELA_A.replace("\n", " ").split(","):
        codigo, sigla = item.split()
        tabela_a.append((int(codigo), sigla))
    if [c for c, _ in tabela_a] != sorted({c for c, _ in tabela_a}):
        falha("table A is not in ascending code order")
    tabela_b = [(s, B_OUTRO_CODIGO.get(s, c)) for c, s in tabela_a if c not in B_SEM] + B_MAIS
    siglas = [s for s, _ in tabela_b]
    codigos = [c for _, c in tabela_b]
    if len(set(siglas)) != len(siglas) or len(set(codigos)) != len(codigos):
        falha("table B repeats a code")
    faltam = [s for s in siglas if s not in iso]
    if faltam:
        falha(f"{caminho_iso} has no numeric code for {faltam}")
    saida = ["// Generated by scripts/gen-nfse-tabelas.py; do not edit. The ISO 3166-1 numeric codes",
             "// come from the iso-codes package (iso_3166-1.json).",
             "",
             f"// {len(tabela_a)} rows: {{central-bank country code, ISO 3166-1 alpha-2}}.",
             f"constexpr TPaisSigla kPaisesSigla[{len(tabela_a)}] = {{"]
    saida += ["    " + l for l in linhas_agrupadas([f'{{{c}, u"{s}"}}' for c, s in tabela_a], 8)]
    saida += ["};", "",
              f"// {len(tabela_b)} rows: {{ISO 3166-1 alpha-2, ISO 3166-1 numeric, central-bank country code}}.",
              f"constexpr TPaisISO kPaisesISO[{len(tabela_b)}] = {{"]
    saida += ["    " + l for l in linhas_agrupadas([f'{{u"{s}", {iso[s]}, {c}}}' for s, c in tabela_b], 6)]
    saida.append("};")
    return "\n".join(saida) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(os.path.dirname(REPO), "shared", "data"))
    parser.add_argument("--iso", default="/usr/share/iso-codes/json/iso_3166-1.json")
    parser.add_argument("--out", default=os.path.join(REPO, "src", "doda", "nfse", "tabelas"))
    args = parser.parse_args()

    pares = ler_municipios(os.path.join(args.data, "municipios.csv"))
    # The notice of the municipality data: the data folder's README up to its first section (the
    # sections after it describe other files, which these tables do not come from).
    with open(os.path.join(args.data, "README.md"), encoding="utf-8") as f:
        aviso = f.read().split("\n## ", 1)[0]
    os.makedirs(args.out, exist_ok=True)
    arquivos = {
        "DODaNFSeXMunicipios.inc": municipios_inc(pares, aviso),
        "DODaNFSeXPaises.inc": paises_inc(args.iso),
        "README.md": aviso,
    }
    for nome, texto in arquivos.items():
        with open(os.path.join(args.out, nome), "w", encoding="utf-8", newline="\n") as f:
            f.write(texto)


if __name__ == "__main__":
    main()
