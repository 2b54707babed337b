/*
 * Gives each defined element type a compile-time number, which is also the index of its record in
 * the vector that MakeElementTable returns. As constants the tags can stand as case labels, which
 * the switch in LegacyBehaviour relies on. The two lists are tied by order alone: the tag with
 * value n must match the record pushed at position n. After the tags come the counts, a test for
 * the stick figures and two transition values, 256 and -1, which lie outside the table indexes 0
 * to 255 and so cannot be mistaken for an element.
 */
#pragma once

// Element ids are a format: particle types, the low byte of map entries, legacy saves, transitions and recipes all
// hold them, so each tag keeps its number for good. Ids 116 and 146, whose tags are numbers, go by their display
// names.
namespace ElementId {

// Also the type of a free particle slot: LegacyBehaviour compares a particle with it after a
// conversion and leaves life alone when they match.
constexpr int NONE = 0;
constexpr int DUST = 1;
constexpr int WATR = 2;
constexpr int OIL = 3;
constexpr int FIRE = 4;
constexpr int STNE = 5;
constexpr int LAVA = 6;
constexpr int GUNP = 7;
constexpr int NITR = 8;
constexpr int CLNE = 9;
constexpr int GAS = 10;
constexpr int PLEX = 11;
constexpr int GOO = 12;
constexpr int ICEI = 13;
constexpr int METL = 14;
constexpr int SPRK = 15;
constexpr int SNOW = 16;
constexpr int WOOD = 17;
constexpr int NEUT = 18;
constexpr int PLUT = 19;
constexpr int PLNT = 20;
constexpr int ACID = 21;
constexpr int VOID = 22;
constexpr int WTRV = 23;
constexpr int CNCT = 24;
constexpr int DSTW = 25;
constexpr int SALT = 26;
constexpr int SLTW = 27;
constexpr int DMND = 28;
constexpr int BMTL = 29;
constexpr int BRMT = 30;
constexpr int PHOT = 31;
constexpr int URAN = 32;
constexpr int WAX = 33;
constexpr int MWAX = 34;
constexpr int PSCN = 35;
constexpr int NSCN = 36;
constexpr int LNTG = 37;
constexpr int INSL = 38;
constexpr int BHOL = 39;
constexpr int WHOL = 40;
constexpr int RBDM = 41;
constexpr int LRBD = 42;
constexpr int NTCT = 43;
constexpr int SAND = 44;
constexpr int GLAS = 45;
constexpr int PTCT = 46;
constexpr int BGLA = 47;
constexpr int THDR = 48;
constexpr int PLSM = 49;
constexpr int ETRD = 50;
constexpr int NICE = 51;
constexpr int NBLE = 52;
constexpr int BTRY = 53;
constexpr int LCRY = 54;
constexpr int STKM = 55;
constexpr int SWCH = 56;
constexpr int SMKE = 57;
constexpr int DESL = 58;
constexpr int COAL = 59;
constexpr int LO2 = 60;
constexpr int O2 = 61;
constexpr int INWR = 62;
constexpr int YEST = 63;
constexpr int DYST = 64;
constexpr int THRM = 65;
constexpr int GLOW = 66;
constexpr int BRCK = 67;
// The record at this position is built by Element_CFLM, so a search for this tag does not lead to
// the class.
constexpr int HFLM = 68;
constexpr int FIRW = 69;
constexpr int FUSE = 70;
constexpr int FSEP = 71;
constexpr int AMTR = 72;
constexpr int BCOL = 73;
constexpr int PCLN = 74;
constexpr int HSWC = 75;
constexpr int IRON = 76;
constexpr int MORT = 77;
constexpr int LIFE = 78;
constexpr int DLAY = 79;
constexpr int CO2 = 80;
constexpr int DRIC = 81;
constexpr int CBNW = 82;
constexpr int STOR = 83;
constexpr int PVOD = 84;
constexpr int CONV = 85;
constexpr int CAUS = 86;
constexpr int LIGH = 87;
constexpr int TESC = 88;
constexpr int DEST = 89;
constexpr int SPNG = 90;
constexpr int RIME = 91;
constexpr int FOG = 92;
constexpr int BCLN = 93;
constexpr int LOVE = 94;
constexpr int DEUT = 95;
constexpr int WARP = 96;
constexpr int PUMP = 97;
constexpr int FWRK = 98;
constexpr int PIPE = 99;
constexpr int FRZZ = 100;
constexpr int FRZW = 101;
constexpr int GRAV = 102;
constexpr int BIZR = 103;
constexpr int BIZRG = 104;
constexpr int BIZRS = 105;
constexpr int INST = 106;
constexpr int ISOZ = 107;
constexpr int ISZS = 108;
constexpr int PRTI = 109;
constexpr int PRTO = 110;
constexpr int PSTE = 111;
constexpr int PSTS = 112;
constexpr int ANAR = 113;
constexpr int VINE = 114;
constexpr int INVIS = 115;
// The class behind this tag is Element_116.
constexpr int EQVE = 116;
// The one with the 2 comes first: 117 here, 118 for SPAWN. The registry pushes the pair in this
// same order.
constexpr int SPAWN2 = 117;
constexpr int SPAWN = 118;
constexpr int SHLD1 = 119;
constexpr int SHLD2 = 120;
constexpr int SHLD3 = 121;
constexpr int SHLD4 = 122;
constexpr int LOLZ = 123;
constexpr int WIFI = 124;
constexpr int FILT = 125;
constexpr int ARAY = 126;
constexpr int BRAY = 127;
constexpr int STKM2 = 128;
constexpr int BOMB = 129;
constexpr int C5 = 130;
constexpr int SING = 131;
constexpr int QRTZ = 132;
constexpr int PQRT = 133;
constexpr int EMP = 134;
constexpr int BREC = 135;
constexpr int ELEC = 136;
constexpr int ACEL = 137;
constexpr int DCEL = 138;
constexpr int BANG = 139;
constexpr int IGNT = 140;
constexpr int BOYL = 141;
constexpr int GEL = 142;
constexpr int TRON = 143;
constexpr int TTAN = 144;
constexpr int EXOT = 145;
constexpr int BRAN = 146;
constexpr int EMBR = 147;
constexpr int H2 = 148;
constexpr int SOAP = 149;
constexpr int NBHL = 150;
constexpr int NWHL = 151;
constexpr int MERC = 152;
constexpr int PBCN = 153;
constexpr int GPMP = 154;
constexpr int CLST = 155;
constexpr int WIRE = 156;
constexpr int GBMB = 157;
constexpr int FIGH = 158;
constexpr int FRAY = 159;
constexpr int RPEL = 160;
constexpr int PPIP = 161;
constexpr int DTEC = 162;
constexpr int DMG = 163;
constexpr int TSNS = 164;
constexpr int VIBR = 165;
constexpr int BVBR = 166;
constexpr int CRAY = 167;
constexpr int PSTN = 168;
constexpr int FRME = 169;
constexpr int GOLD = 170;
constexpr int TUNG = 171;
constexpr int PSNS = 172;
constexpr int PROT = 173;
constexpr int VIRS = 174;
constexpr int VRSS = 175;
constexpr int VRSG = 176;
constexpr int GRVT = 177;
constexpr int DRAY = 178;
// Highest tag in use. A further element would take 180, raise DefinedCount to 181 and have its
// record pushed after this one's.
constexpr int CRMC = 179;

// Ids 0 to 179 are defined; the element table has 256 slots.
constexpr int DefinedCount = 180;
// One slot for each value of a byte, so a type read from the low byte of a map entry, at most 255,
// lies inside a table of this size. Ids 180 to 255 fit as well, but the registry makes no record
// for them.
constexpr int TableSize = 256;

// The stick figures: the two players and the fighters. Walls do not remove them, they move by their own rules,
// and photons do not hide them.
constexpr bool IsStickFigure(int type)
{
    // Three separate comparisons, as the ids 55, 128 and 158 have other elements between them; a
    // range test would take those in too.
    return type == STKM || type == STKM2 || type == FIGH;
}

// Transition value that leaves the change to the update loop's own rules.
constexpr int HandledInCode = 256;
// Transition value for none.
constexpr int NoTransition = -1;

} // namespace ElementId
