#include "tests/sibling/sibling_texts.h"

namespace kinlume::sibling {

// A portrait of a child of each sign, in sign order.
const std::array<std::string_view, 12> kChildProfileTexts{
    // Aries
    "The Aries child is a natural lover of adventure and action, the first to climb the "
    "tallest tree in the park and the last to come home when dinner is ready. Full of energy "
    "from the moment they wake up, these children want to be first at everything and can lose "
    "their temper quickly when a game does not go their way, although the storm passes just as "
    "fast as it came. They learn best by doing, so short lessons, lively challenges and plenty "
    "of movement keep them interested far better than long hours at a desk. At home they can "
    "be bossy with brothers and sisters, yet they are also brave protectors of the younger "
    "ones. What they need from the family is patience, clear, simple and fair rules, and many "
    "safe and healthy outlets for all that fire.",

    // Taurus
    "Taurus being ruled by the earth sign means that this child is calm, steady and happiest "
    "when life follows a familiar routine. They like their own toys, their favourite dishes "
    "and a cosy corner of their own, and they dislike being rushed. Learning may seem slow at "
    "first, but once a Taurus child has understood something, it stays with them for good. "
    "They can be wonderfully stubborn, so gentle persuasion works better than orders. The "
    "family should offer warmth, hugs, good food and a stable home, and in return they will "
    "receive a loyal and affectionate child.",

    // Gemini
    "A Gemini child is highly talkative, sort of a little reporter who wants to know what "
    "everyone is doing and why. Curious and quick, they jump from one game to another and from "
    "one question to the next, often before anyone has answered the first. They learn fast, "
    "love words, puzzles and stories, and can pick up new ideas with surprising ease, though "
    "they get bored with repetition. At home they chatter with everybody and make friends with "
    "brothers, sisters and neighbours easily. They need a family that listens, answers their "
    "questions honestly and gives them plenty of variety to explore.",

    // Cancer
    "You are very attached to your home and to the people in it, and you feel safest when your "
    "family is close by. You are gentle, caring and very sensitive, and your feelings are "
    "easily hurt, even when you try not to show it. You love to help, to look after younger "
    "ones and to keep your treasures safe. You learn best when you feel calm, secure and "
    "encouraged. What you need most is love, kind words and a family that always makes time "
    "for you.",

    // Leo
    "Leo children are more careless than the average child, because they are far too busy "
    "shining to worry about small details. Warm, generous and full of self-confidence, they "
    "love an audience and will happily turn the living room into a stage. In play they like to "
    "lead, to organise the games and to be admired for their ideas. At school they do well "
    "when their efforts are praised, and they may lose interest if they feel unnoticed. At "
    "home they are loving and loyal, though they can sulk when another child gets all the "
    "attention. The family should give them honest praise, chances to show their talents and "
    "gentle lessons in sharing the spotlight with other people.",

    // Virgo
    "Virgo children typically take a long time to make up their minds, because they like to "
    "look at every detail before they choose. Quiet, observant and tidy, they notice what "
    "others miss and can spend hours sorting their toys, drawing or building something with "
    "great care. They are often clever and eager to learn, and they enjoy books, lists and any "
    "task that asks for precision. Their worry is that they may not be good enough, so they "
    "can be very hard on themselves when something goes wrong. At home they are helpful and "
    "reliable, and they like to be given small chores that make them feel useful. Brothers and "
    "sisters may find them a little fussy, yet they can always count on their help. What a "
    "Virgo child needs from the family is reassurance, calm routines and the message that "
    "mistakes are part of growing up, so that they learn to relax and enjoy being a child.",

    // Libra
    "Physically speaking, Libra children are usually very cute, with a charming smile that "
    "wins over relatives and strangers alike. They are sociable and polite, and they love "
    "beautiful things such as music, colours, pretty clothes and a nicely arranged room. In "
    "play they prefer company to being alone, and they are often the ones who make sure that "
    "everyone gets a fair turn. Their great difficulty is making choices, since they can see "
    "the good side of every option, so they may take ages to decide between two games or two "
    "desserts. At school they learn well in a friendly, peaceful class and dislike shouting "
    "and harsh words. At home they are natural peacemakers between brothers and sisters and "
    "feel upset by quarrels. They need a calm, harmonious family, patience while they make up "
    "their minds and gentle encouragement to speak up for what they want.",

    // Scorpio
    "Governed by their water sign, the Scorpio child has deep and powerful feelings hidden "
    "behind a calm face. These children are intense, determined and highly observant, and they "
    "often understand much more about the people around them than adults ever realise. They "
    "like mysteries, secrets, detective stories and games in which they can investigate or "
    "discover something hidden. When they set their minds on a goal, they pursue it with "
    "remarkable persistence, and at school they can be excellent students in subjects that "
    "fascinate them. They are fiercely loyal to the people they love, but they do not forget a "
    "hurt easily and may become jealous if they feel left out. At home they need privacy and a "
    "space that is truly their own. The family should earn their trust through honesty, "
    "respect their need to keep some things to themselves and teach them to forgive and let go "
    "of past quarrels.",

    // Sagittarius
    "From a tender age, Sagittarian children are fun loving, cheerful and always ready for new "
    "adventures. They love the outdoors, animals, trips and anything that lets them run free. "
    "Honest to a fault, they say exactly what they think, which can get them into trouble. "
    "They are curious about the wide world and ask big questions, and they learn best when "
    "lessons feel like an exploration. Rules and restrictions make them restless. At home they "
    "are friendly and full of jokes, and brothers and sisters enjoy their company. The family "
    "should give them freedom, fresh air and new experiences, along with some help with "
    "patience and tact.",

    // Capricorn
    "A Capricorn child is told to be born old, because even as a toddler they seem serious, "
    "sensible and mature beyond their years. They are careful in everything they do and like "
    "to know what is expected of them. In play they enjoy building, collecting and games with "
    "clear goals, and they are proud of each achievement. They rarely ask for much help. At "
    "school they are hardworking and responsible, often setting high standards for themselves. "
    "They can be shy and reserved at first, but they are very loyal to the family and take "
    "their duties at home seriously. What they need is encouragement, recognition for their "
    "efforts and plenty of chances to laugh, relax and simply enjoy being young.",

    // Aquarius
    "An Aquarian child is very articulate and knows how to express unusual ideas with "
    "surprising clarity. Independent and inventive, they like to do things their own way and "
    "often question rules that make no sense to them. They are friendly with everyone and "
    "enjoy science, gadgets and original games. At home they can seem a little detached, yet "
    "they care deeply about fairness and justice. They need a family that respects their "
    "individuality and gives them room to think for themselves.",

    // Pisces
    "Pisces children are daydreamers. They are very sensitive and imaginative, and they can "
    "spend hours lost in stories, music, drawing or make-believe worlds. Kind and "
    "compassionate, they feel the moods of others and are quick to comfort anyone who is sad. "
    "They learn best through art and creative activities, and they may struggle with strict "
    "routines or harsh criticism. At home they are gentle and affectionate with everyone. The "
    "family should protect their soft heart, encourage their talents and help them keep at "
    "least one foot on the ground.",
};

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
