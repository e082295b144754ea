#include "readings/sibling/sibling_texts.h"

namespace kinlume::sibling {

// How two siblings get along, one sentence per unordered pair of signs.
const std::array<std::string_view, 78> kPairSentences{
    // Aries-Aries
    "You both get along pretty well. Though your tempers may be fierce and there will be wild "
    "battles but on the whole you share an exciting relationship.",

    // Aries-Taurus
    "Fiery haste and calm patience clash at times, but you slowly learn to respect the pace "
    "that suits each of you.",

    // Aries-Gemini
    "You make a lively and playful pair, always full of new ideas, games and plans that keep "
    "the whole family entertained.",

    // Aries-Cancer
    "Boldness and tender feelings often collide between you, so you both need patience and "
    "kind words to keep the peace.",

    // Aries-Leo
    "Both of you are full of fire and confidence, and together you make a proud, energetic "
    "team that loves a good challenge.",

    // Aries-Virgo
    "Quick action meets careful planning here, and you may often annoy each other over how "
    "things should be done.",

    // Aries-Libra
    "You are opposites who attract, one eager to act and one keen to keep things fair, and you "
    "can balance each other well.",

    // Aries-Scorpio
    "Both of you are strong willed and hate to lose, so your contests can be intense, yet you "
    "deeply respect the courage you share.",

    // Aries-Sagittarius
    "You are natural partners in adventure, sharing laughter, outdoor games and a love of "
    "anything new and exciting.",

    // Aries-Capricorn
    "You both like to be in charge, and quick impulses clash with careful caution, so "
    "arguments about who leads are common.",

    // Aries-Aquarius
    "You enjoy an easy and lively friendship, full of bold ideas, fun experiments and a shared "
    "love of freedom.",

    // Aries-Pisces
    "One of you charges ahead while the other drifts in dreams, so you often misunderstand "
    "each other and need to be gentle.",

    // Taurus-Taurus
    "You both love comfort, routine and good food, and together you make a calm, steady pair, "
    "though neither likes to give in.",

    // Taurus-Gemini
    "A steady homebody and a restless chatterbox rarely agree on how to spend the day, so you "
    "often end up going separate ways.",

    // Taurus-Cancer
    "You share a warm and cosy bond, both loving home, family and quiet evenings together, and "
    "you look after each other well.",

    // Taurus-Leo
    "Both of you are stubborn and proud, and when neither of you will back down, small "
    "squabbles can last for days.",

    // Taurus-Virgo
    "You understand each other easily, sharing practical minds and a love of order, and your "
    "home life runs smoothly.",

    // Taurus-Libra
    "You both enjoy beautiful things and a peaceful home, though one of you likes to stay put "
    "while the other wants company.",

    // Taurus-Scorpio
    "You are both loyal and determined, and your bond runs deep, but when you lock horns "
    "neither of you will give an inch.",

    // Taurus-Sagittarius
    "One of you wants calm and routine while the other longs for adventure, so you often find "
    "each other hard to understand.",

    // Taurus-Capricorn
    "You are a sensible and reliable pair who trust each other completely and work together "
    "well on any family task.",

    // Taurus-Aquarius
    "Steady habits and wild new ideas do not mix easily, so you may disagree often and need to "
    "give each other plenty of room.",

    // Taurus-Pisces
    "You share a gentle and loving relationship, with one of you offering calm support and the "
    "other bringing dreams and warmth.",

    // Gemini-Gemini
    "You never run out of things to talk about, and your home is full of chatter, jokes and "
    "clever games when you are together.",

    // Gemini-Cancer
    "A quick tongue and a tender heart can hurt each other without meaning to, so you both "
    "need to show extra kindness.",

    // Gemini-Leo
    "You make a bright and cheerful pair, one full of ideas and the other full of flair, and "
    "you love to entertain the family.",

    // Gemini-Virgo
    "You share a wonderful relationship. You can live together fight and laugh at each other.",

    // Gemini-Libra
    "You share an easy and friendly relationship, enjoying long talks, shared friends and a "
    "light-hearted approach to life.",

    // Gemini-Scorpio
    "Light fun and deep intensity rarely meet halfway, so you may misjudge each other and "
    "quarrel over secrets.",

    // Gemini-Sagittarius
    "You are both curious and restless, always eager to explore, though you argue about who is "
    "right when your opinions clash.",

    // Gemini-Capricorn
    "Playful and serious natures clash here, and you may find each other either too careless "
    "or too strict to get along easily.",

    // Gemini-Aquarius
    "You are brilliant companions who share a love of ideas, inventions and endless "
    "conversation, and you rarely get bored together.",

    // Gemini-Pisces
    "Logic meets feeling in this pair, and you may often misread each other, so patience and "
    "honest talk will help a lot.",

    // Cancer-Cancer
    "You both treasure home and family, and you share a tender, caring bond, though moody days "
    "can make you both sulk.",

    // Cancer-Leo
    "One of you loves to shine and the other loves to nurture, and with a little care you can "
    "become a warm and loyal team.",

    // Cancer-Virgo
    "You care for each other in quiet, thoughtful ways, and your gentle and helpful natures "
    "make home a peaceful place.",

    // Cancer-Libra
    "You both dislike conflict, yet you handle feelings very differently, so unspoken hurts "
    "can build up between you.",

    // Cancer-Scorpio
    "You share a deep, almost silent understanding, and you protect each other fiercely "
    "against the rest of the world.",

    // Cancer-Sagittarius
    "A homebody and a wanderer often want different things, and blunt words can wound, so you "
    "need to be gentle with each other.",

    // Cancer-Capricorn
    "You learn to compromise and get along with each other.",

    // Cancer-Aquarius
    "Warm emotions meet cool detachment here, and you may each feel that the other simply does "
    "not understand you.",

    // Cancer-Pisces
    "You are two gentle souls who understand each other without words, and your bond is loving "
    "and close.",

    // Leo-Leo
    "Both of you share a loud and fiery relationship and can bring the whole house down with "
    "your antics.",

    // Leo-Virgo
    "One of you loves the spotlight while the other prefers to work quietly behind the scenes, "
    "and you can complement each other.",

    // Leo-Libra
    "You share a sunny and charming relationship, both enjoying fun, friends and beautiful "
    "things, and you bring out the best in each other.",

    // Leo-Scorpio
    "Both of you are proud and strong willed, and power struggles between you can be fierce "
    "and slow to be forgiven.",

    // Leo-Sagittarius
    "You make a joyful and adventurous pair, full of laughter, big plans and generous spirit, "
    "and you are rarely bored together.",

    // Leo-Capricorn
    "Showy enthusiasm and serious caution rarely see eye to eye, so you may clash over rules, "
    "plans and who is really in charge.",

    // Leo-Aquarius
    "You both love attention in very different ways, and though you argue, you often learn a "
    "lot from each other.",

    // Leo-Pisces
    "A bold performer and a shy dreamer can feel out of step, and the louder one of you may "
    "overwhelm the quieter one.",

    // Virgo-Virgo
    "You are both tidy, careful and helpful, and you get along well, though you may nitpick "
    "about small details now and then.",

    // Virgo-Libra
    "You both like things neat and pleasant, but one of you decides carefully while the other "
    "cannot decide at all.",

    // Virgo-Scorpio
    "You share a thoughtful and trusting relationship, both observant and loyal, and you can "
    "trust each other with any secret.",

    // Virgo-Sagittarius
    "Careful order and carefree chaos collide here, and you may criticise each other often "
    "unless you learn to let things go.",

    // Virgo-Capricorn
    "You are a practical and dependable pair, respecting the hard work you both put in and "
    "getting along with very little fuss.",

    // Virgo-Aquarius
    "Neat routines and unusual ideas are a tricky mix, and you may find each other puzzling, "
    "stubborn or hard to please.",

    // Virgo-Pisces
    "This is one of the perfect matches and you will share a balanced and harmonious "
    "relationship.",

    // Libra-Libra
    "You both love peace and pleasant company, so you rarely fight, though deciding anything "
    "together can take a very long time.",

    // Libra-Scorpio
    "Lightness and depth meet in this pair, and while you may not always understand each "
    "other, you find each other fascinating.",

    // Libra-Sagittarius
    "You share a cheerful, sociable bond, and you enjoy outings, friends and fun together with "
    "very little quarrelling.",

    // Libra-Capricorn
    "Easy charm and strict duty do not blend easily, so you may feel the other is either too "
    "frivolous or far too bossy.",

    // Libra-Aquarius
    "You get along wonderfully, sharing ideas, friends and a strong sense of fairness, and you "
    "make a thoughtful, friendly pair.",

    // Libra-Pisces
    "You are both gentle, yet you avoid hard talks, so misunderstandings may pile up unless "
    "you learn to speak openly.",

    // Scorpio-Scorpio
    "You share an intense and loyal bond, understanding each other deeply, though your rare "
    "fights can be stormy and long.",

    // Scorpio-Sagittarius
    "Deep secrecy and open bluntness rarely mix, and you may hurt each other with careless "
    "words or long silences.",

    // Scorpio-Capricorn
    "You are a determined and trustworthy pair who respect the strength in each other and work "
    "hard side by side.",

    // Scorpio-Aquarius
    "You both will have a thinking relationship with different views on subjects and always "
    "ready to compete with each other.",

    // Scorpio-Pisces
    "You share a deep emotional understanding and a rich imaginary world, and you are the most "
    "loyal protectors of each other.",

    // Sagittarius-Sagittarius
    "Both of you are restless explorers, and together you turn every day into an adventure "
    "full of laughter and noise.",

    // Sagittarius-Capricorn
    "Freedom and discipline clash in this pair, and you may find each other either too wild or "
    "too serious for comfort.",

    // Sagittarius-Aquarius
    "You share a free and easy friendship, full of bold ideas and big dreams, and you give "
    "each other plenty of room to grow.",

    // Sagittarius-Pisces
    "A restless adventurer and a sensitive dreamer can feel out of tune, and blunt honesty may "
    "hurt more than intended.",

    // Capricorn-Capricorn
    "You both take life seriously and respect hard work, though you may compete for control "
    "and forget to have fun together.",

    // Capricorn-Aquarius
    "Tradition and originality pull in different directions here, yet you can learn from each "
    "other once the arguing stops.",

    // Capricorn-Pisces
    "You balance each other beautifully, one of you offering strength and guidance and the "
    "other gentleness and imagination.",

    // Aquarius-Aquarius
    "You both value freedom and original thinking, and you share a lively, friendly bond full "
    "of unusual ideas and projects.",

    // Aquarius-Pisces
    "Cool reason and warm feelings meet here, and though you see things differently, you are "
    "both kind and open minded.",

    // Pisces-Pisces
    "You are two dreamy and caring souls who understand each other perfectly, though you may "
    "both drift away from chores together.",
};

}  // namespace kinlume::sibling
